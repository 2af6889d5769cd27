/*
 * Declares four systems, so that other code can name them without their definitions.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(PatrolInBoundsSystem);
KR_DECLARE_SYSTEM(PatrolPathSystem);
KR_DECLARE_SYSTEM(RemoveEnemyPatrolOnAttackTargetSystem);
KR_DECLARE_SYSTEM(ChasePlayerSystem);

}  // namespace game
