/*
 * Names the systems of the boss fight, grouped by the part they play. Classes such as
 * InitBossSystem are defined in a .cpp that includes this header and repeats the name in
 * KR_SYSTEM, so a rename has to reach both places.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

// Set-up and activation.
KR_DECLARE_SYSTEM(InitBossSystem);
KR_DECLARE_SYSTEM(InitBossModeSystem);
KR_DECLARE_SYSTEM(StartActivateBossZoneSystem);
KR_DECLARE_SYSTEM(StartActivateBossSystem);
KR_DECLARE_SYSTEM(EmergenceBossSystem);
KR_DECLARE_SYSTEM(ActivateBossSystem);
KR_DECLARE_SYSTEM(BossHealthBarSystem);

// Phases.
KR_DECLARE_SYSTEM(BossActivateConditionHandlerSystem);
KR_DECLARE_SYSTEM(BossTargetHealthConditionHandlerSystem);
KR_DECLARE_SYSTEM(WaveClearConditionHandlerSystem);
KR_DECLARE_SYSTEM(BossDieConditionHandlerSystem);
KR_DECLARE_SYSTEM(StuffPickupConditionHandlerSystem);
// The jump, disappear and appear starters look for their action while the phase request exists, so
// they must run after this system has attached it.
KR_DECLARE_SYSTEM(ChangeBossPhaseHandlerSystem);

// Spawning actions.
KR_DECLARE_SYSTEM(WavesSpawnActionHandlerSystem);
KR_DECLARE_SYSTEM(BossLoopSpawnPointsHandlerSystem);
KR_DECLARE_SYSTEM(StartBossLoopSpawnHandlerSystem);
KR_DECLARE_SYSTEM(ClearBossLoopSpawnPointsSystem);
KR_DECLARE_SYSTEM(StartDelayBeforeSpawnActionHandlerSystem);

// Leaving and coming back.
KR_DECLARE_SYSTEM(JumpToSaveZoneHandlerSystem);
KR_DECLARE_SYSTEM(JumpFromSaveZoneHandlerSystem);
// Start and Complete work as a pair: the first raises a request with a delay component, and the
// second takes it up when that component is gone.
KR_DECLARE_SYSTEM(StartDisappearBossHandlerSystem);
KR_DECLARE_SYSTEM(CompleteDisappearBossHandlerSystem);
KR_DECLARE_SYSTEM(StartAppearBossHandlerSystem);
KR_DECLARE_SYSTEM(CompleteAppearBossHandlerSystem);

// Skills.
KR_DECLARE_SYSTEM(TeleportSystem);
KR_DECLARE_SYSTEM(SpawnPhantomsPreparingStateSystem);
KR_DECLARE_SYSTEM(SpawnPhantomsDisappearingStateSystem);
KR_DECLARE_SYSTEM(SpawnPhantomsSpawningStateSystem);
KR_DECLARE_SYSTEM(StartDashSkillHandlerSystem);
KR_DECLARE_SYSTEM(CompleteDashDelayHandlerSystem);
KR_DECLARE_SYSTEM(DashMovementSystem);
KR_DECLARE_SYSTEM(StopDashSkillHandlerSystem);

}  // namespace game
