#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The graph tasks that report a mission's start and end.
void RegisterAnalyticsTasks(TypeRegistry& types);

}  // namespace game
