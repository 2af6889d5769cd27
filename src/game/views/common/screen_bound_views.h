#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The small views that do nothing but react to their screen.
void RegisterScreenBoundViews(TypeRegistry& types);

}  // namespace game
