#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The loot boxes, the products and the offer flags of the lobby's flow.
void RegisterShopTasks(TypeRegistry& types);

}  // namespace game
