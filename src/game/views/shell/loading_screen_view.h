#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The view that runs the start-up.
void RegisterLoadingScreenView(TypeRegistry& types);

}  // namespace game
