#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The component that builds a scene from a text map.
void RegisterLevelPlan(TypeRegistry& types);
/// The component that builds the lobby's map from the campaign.
void RegisterLevelsMapPlan(TypeRegistry& types);

}  // namespace game
