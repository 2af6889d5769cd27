/*
 * Declares the systems that spawn, ready, move and remove comrades; their classes stay private to
 * the sources that define them.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(SpawnComradesSystem);
KR_DECLARE_SYSTEM(InitComradeFormationSystem);
KR_DECLARE_SYSTEM(InitComradesSystem);
KR_DECLARE_SYSTEM(ComradeDeathSystem);
KR_DECLARE_SYSTEM(InitPreviewComradesSystem);
KR_DECLARE_SYSTEM(SquadMovementSystem);
KR_DECLARE_SYSTEM(MoveTowardsToEntryPointSystem);
KR_DECLARE_SYSTEM(StrafeOnAimTargetSystem);

}  // namespace game
