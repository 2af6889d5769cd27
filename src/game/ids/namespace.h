#pragma once

#include "korvane/core/namespace.h"

/// The game speaks the engine's and the framework's words without a prefix.
namespace game {
using namespace engine;
using namespace korvane;
}  // namespace game
