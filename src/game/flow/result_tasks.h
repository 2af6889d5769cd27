#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The graph tasks of a mission's end: its result, what it reports and the advertisement after it.
void RegisterResultTasks(TypeRegistry& types);

}  // namespace game
