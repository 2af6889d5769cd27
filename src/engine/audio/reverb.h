#pragma once

#include "engine/audio/samples.h"

namespace engine {

/// Seconds in which the room's answer to a sound dies away.
inline constexpr float kReverbTime = 0.8f;

/// Mixes in the sound of a room; an amount of 1 is a bare hall.
void AddReverb(Samples& samples, float amount);

}  // namespace engine
