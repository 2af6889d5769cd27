#pragma once

#include <array>

#include "engine/core/module.h"

namespace engine {

/// The frame's time, in seconds. It advances only with the frames.
class Time : public Module<Time> {
public:
    static constexpr float kFixedStep = 0.02f;
    static constexpr int kMostFixedSteps = 5;  ///< Per frame; beyond it the game slows down instead of stalling.
    static constexpr float kLongestFrame = 0.1f;

    /// Scaled frame time; the fixed step inside a fixed step.
    static float Delta() { return Get()._delta; }
    /// Scaled frame time, evened out over the last few frames.
    static float SmoothDelta() { return Get()._smoothDelta; }
    static float UnscaledDelta() { return Get()._unscaledDelta; }
    /// Scaled time since the start.
    static float Elapsed() { return static_cast<float>(Get()._elapsed); }
    /// Time since the start, neither scaled nor capped.
    static float Real() { return static_cast<float>(Get()._real); }
    /// 1 in the first frame.
    static int Frame() { return Get()._frame; }

    static float Scale() { return Get()._scale; }
    /// Holds from the next frame on. 0 stops fixed steps, not frames; less counts as 0.
    static void SetScale(float scale);
    /// Stops scaled time whatever the scale is, as while something covers the whole game.
    static void SetFrozen(bool frozen) { Get()._frozen = frozen; }

    void BeginFrame(float seconds);
    /// Enters the frame's next fixed step; false when none is due.
    bool NextFixedStep();

private:
    float Smooth(float unscaledDelta);

    float _scale = 1;
    bool _frozen = false;
    int _frame = 0;
    float _delta = 0;
    float _frameDelta = 0;
    float _smoothDelta = 0;
    float _unscaledDelta = 0;
    double _elapsed = 0;
    double _real = 0;
    double _unstepped = 0;
    std::array<float, 4> _recent{};  ///< A power of two long, so that the mean of equal times is exact.
};

}  // namespace engine
