#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// Lets content place the game's components and authorings on objects.
void RegisterModelTypes(TypeRegistry& types);

}  // namespace game
