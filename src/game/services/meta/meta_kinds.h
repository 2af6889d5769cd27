#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// Lets content name the kinds of receivers, offers and tasks.
void RegisterMetaKinds(TypeRegistry& types);

}  // namespace game
