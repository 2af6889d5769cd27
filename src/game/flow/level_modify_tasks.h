#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The graph tasks that ask what the selected level is made of.
void RegisterLevelModifyTasks(TypeRegistry& types);

}  // namespace game
