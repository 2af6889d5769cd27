#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The countdown that announces an advertisement.
void RegisterAdTimerView(TypeRegistry& types);

}  // namespace game
