/*
 * Gives the tween tests an engine, two sliders to animate, a callback owner and a completion
 * counter.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace engine {

class TweenFixture : public testing::Test {
protected:
    /// A power of two, so that times add up exactly.
    static constexpr float kFrame = 1.0f / 16;

    struct Slider : Object {
        float value = 0;
        float Value() const { return value; }
        void SetValue(float to) { value = to; }
    };

    static Tween Slide(Slider& slider, float to, float duration) {
        return Tween::Value(slider, to, duration).Ease(Ease::Linear);
    }

    Tween Counted(Tween tween) {
        return tween.OnComplete(_owner, [this] { ++_completions; });
    }

    // Runs whole frames, rounding up: 0.25 seconds is 4 frames.
    void Run(float seconds) {
        for (float time = 0; time < seconds; time += kFrame) _engine.RunFrame(kFrame);
    }

    // Declared first and so destroyed last: the scope and sliders end while the engine still
    // exists.
    Engine _engine;
    Scope _owner;
    Slider _a, _b;
    int _completions = 0;
};

}  // namespace engine
