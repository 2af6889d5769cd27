#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The gear cells and the lines of the grids.
void RegisterStuffCellViews(TypeRegistry& types);
/// The inventory: its grid, its slots, its totals, its preview, its sort order and its badges.
void RegisterInventoryViews(TypeRegistry& types);
/// The panel that describes the selected copy, and its equip and upgrade buttons.
void RegisterStuffInfoViews(TypeRegistry& types);
/// The merge screen.
void RegisterMergeViews(TypeRegistry& types);
/// The popup that shows what a merge made.
void RegisterMergeResultViews(TypeRegistry& types);

}  // namespace game
