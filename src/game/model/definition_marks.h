#pragma once

#include "game/ids/namespace.h"

namespace game {

// The marks of components that a definition in a database makes, one for each kind of definition.

struct IParameterComponent {};
struct IAbilityComponent {};
struct ILevelModifyComponent {};
struct IBossActionComponent {};
struct IPhaseConditionComponent {};
struct ISkillComponent {};

}  // namespace game
