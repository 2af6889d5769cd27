#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The switches, the language and the version of the settings screen, and the two buttons of the rate-us screen.
void RegisterSettingsViews(TypeRegistry& types);

}  // namespace game
