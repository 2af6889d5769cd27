#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The markers of the levels on the lobby's map, and their buttons.
void RegisterLevelMarkerViews(TypeRegistry& types);
/// What the map's screen shows over the map: the next boss, the closed-level warning, the rewards and the swipes.
void RegisterLevelsMapViews(TypeRegistry& types);
/// The panel of the selected level, with its start buttons.
void RegisterSelectedLevelViews(TypeRegistry& types);

}  // namespace game
