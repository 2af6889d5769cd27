#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace engine {

inline constexpr int kSampleRate = 44100;  // samples a second

/// One channel of sound, in -1..1.
using Samples = std::vector<float>;

inline std::size_t SampleCount(float seconds) {
    return seconds > 0 ? static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * kSampleRate)) : 0;
}

}  // namespace engine
