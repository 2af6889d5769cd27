#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The countdown of the revive offer.
void RegisterReviveTimerView(TypeRegistry& types);

}  // namespace game
