#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The component that builds a scene from a text map.
void RegisterLevelPlan(TypeRegistry& types);

}  // namespace game
