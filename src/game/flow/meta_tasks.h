#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The comrade deck's slot choice and the claims of whole task lists.
void RegisterMetaTasks(TypeRegistry& types);

}  // namespace game
