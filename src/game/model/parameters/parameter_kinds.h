#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// One kind for each parameter component, named after it: `{"type": "DamageParameter", "values": [10, 12, 15]}`.
void RegisterParameterKinds(TypeRegistry& types);

}  // namespace game
