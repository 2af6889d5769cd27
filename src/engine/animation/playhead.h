#pragma once

#include "engine/animation/clip.h"
#include "engine/core/function_ref.h"

namespace engine {

using EventSink = FunctionRef<void(const Clip::Event&)>;

/// A place in a clip, from 0 to 1.
class Playhead {
public:
    Playhead() = default;
    Playhead(const Clip& clip, float phase);

    float Phase() const { return _phase; }
    bool HasEnded() const { return _ended; }

    /// Moves by a part of the clip and sends the events that it passes. Standing or going backwards sends none.
    void Advance(const Clip& clip, float step, EventSink send);

    /// Seconds for a whole round. A clip that is only a pose counts as one second.
    static float DurationOf(const Clip& clip) { return clip.Length() > 0 ? clip.Length() : 1; }

private:
    float _phase = 0;
    bool _ended = false;
};

}  // namespace engine
