#pragma once

#include "game/model/model_types.h"

namespace game {

// Each is in a file of its own, so that they compile side by side.

void AddCharacterProviders(TypeRegistry& types);
void AddBattleProviders(TypeRegistry& types);
void AddAbilityProviders(TypeRegistry& types);
void AddLevelProviders(TypeRegistry& types);
void AddObjectiveProviders(TypeRegistry& types);
void AddPresentationProviders(TypeRegistry& types);

}  // namespace game
