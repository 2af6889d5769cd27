#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// Whether the rate-us screen has had its turn.
void RegisterRateUsTasks(TypeRegistry& types);

}  // namespace game
