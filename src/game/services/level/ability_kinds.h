#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The 29 kinds of IAbility. Content names the kind and gives the fields of its component:
/// `{"type": "ArsonAbility", "Damage": 4, "Delay": 1}`. In the kind's description "{Damage}" stands for that field.
void RegisterAbilityKinds(TypeRegistry& types);

}  // namespace game
