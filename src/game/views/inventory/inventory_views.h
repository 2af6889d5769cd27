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
/// The merge screen and its result popup.
void RegisterMergeViews(TypeRegistry& types);

}  // namespace game
