#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The mission result: its label, its progression bar and arrow, its counters and its cash.
void RegisterResultViews(TypeRegistry& types);
/// The cash multiplier of the result.
void RegisterMultiplierViews(TypeRegistry& types);
/// The cells of collected loot, and the lists of them.
void RegisterCollectedViews(TypeRegistry& types);

}  // namespace game
