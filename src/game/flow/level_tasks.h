#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The graph tasks that load and leave a level.
void RegisterLevelTasks(TypeRegistry& types);

}  // namespace game
