#pragma once

#include <algorithm>
#include <cmath>

#include "engine/audio/samples.h"
#include "engine/math/scalar.h"

namespace engine {

/// A two-pole state-variable filter, which stays stable however fast its frequency is swept.
class ResonantFilter {
public:
    /// A resonance of 0.7 is neutral; more rings at the frequency.
    void Tune(float hertz, float resonance) {
        _gain = std::tan(kPi * std::clamp(hertz / kSampleRate, 0.0002f, 0.45f));
        _damping = 1 / std::max(resonance, 0.1f);
        _scale = 1 / (1 + _gain * (_gain + _damping));
    }

    float LowPass(float input) { return Step(input).low; }
    float BandPass(float input) { return Step(input).band * _damping; }
    float HighPass(float input) { return Step(input).high; }

private:
    struct Outputs {
        float low, band, high;
    };

    Outputs Step(float input) {
        const float high = (input - (_damping + _gain) * _bandState - _lowState) * _scale;
        const float band = _gain * high + _bandState;
        const float low = _gain * band + _lowState;
        _bandState = band + _gain * high;
        _lowState = low + _gain * band;
        return {low, band, high};
    }

    float _gain = 0;
    float _damping = 0;
    float _scale = 0;
    float _bandState = 0;
    float _lowState = 0;
};

}  // namespace engine
