#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A component that plays clips. While it is disabled it is frozen: the pose stays and no event is sent.
class ClipDriver : public Component {
protected:
    /// Whether time passes for it at time scale 0 too.
    bool _unscaled = false;
    KR_FIELDS(_unscaled);

private:
    friend class Animation;

    /// Timelines go last, so that they have the last word on a pose.
    virtual bool GoesLast() const { return false; }
    /// Writes the pose and queues the events.
    virtual void Step(float seconds) = 0;
    /// After the frame's events.
    virtual void AfterEvents() {}

    void OnEnable() final;

    bool _isListed = false;
};

}  // namespace engine
