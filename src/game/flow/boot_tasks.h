#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The graph tasks of the start-up.
void RegisterBootTasks(TypeRegistry& types);

}  // namespace game
