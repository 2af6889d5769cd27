/*
 * Declares the systems that ready combatants and handle their deaths.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(InitEnemySystem);
KR_DECLARE_SYSTEM(InitAssistantSystem);
KR_DECLARE_SYSTEM(DeathSystem);
KR_DECLARE_SYSTEM(EnemyDeathSystem);

}  // namespace game
