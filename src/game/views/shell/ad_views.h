#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// What keeps the interface clear of the banner.
void RegisterAdViews(TypeRegistry& types);

}  // namespace game
