#pragma once

#include "engine/tween/playback.h"

namespace engine::detail {

/// A playback that drives one value from a start to an end, perhaps back and forth.
class Motion : public Playback {
public:
    Motion(const Object& target, float duration);

    float Length() const override;

protected:
    /// Called once, when the delay first ends. Loops and restarts use the same start again.
    virtual void ReadStart() = 0;

    /// `progress` is eased: exactly 0 at the start and 1 at the end, and beyond them for eases that overshoot.
    virtual void Write(float progress) = 0;

private:
    bool Show(float time) override;
    bool IsEndless() const { return settings.legs < 0; }
    float FinalFraction() const;

    float _duration;  ///< Seconds for one leg.
    bool _hasStart = false;
};

}  // namespace engine::detail
