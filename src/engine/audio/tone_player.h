#pragma once

#include <span>

#include "engine/audio/score.h"
#include "engine/math/random.h"

namespace engine {

/// Adds one strike of a tone to the samples, which begin where it begins. Noise is taken from `random`.
void PlayTone(const Tone& tone, const Score::Strike& strike, Random& random, std::span<float> samples);

}  // namespace engine
