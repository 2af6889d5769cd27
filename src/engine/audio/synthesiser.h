#pragma once

#include "engine/audio/samples.h"
#include "engine/audio/score.h"

namespace engine {

/// The same score always gives the same samples. It touches nothing else, so it may run on any thread.
Samples Synthesise(const Score& score);

}  // namespace engine
