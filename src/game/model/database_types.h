#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// Lets content name the game's databases, and the parameter kinds and level modifiers in them.
void RegisterDatabaseTypes(TypeRegistry& types);

}  // namespace game
