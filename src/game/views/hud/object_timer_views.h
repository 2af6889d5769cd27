#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The countdowns that zones and pickups show on themselves.
void RegisterObjectTimerViews(TypeRegistry& types);

}  // namespace game
