/*
 * Declares the level systems by name, so that other sources can refer to them without seeing their
 * classes. The header holds no logic, and nothing in it sets an order between the systems.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(InitLevelSystem);
KR_DECLARE_SYSTEM(InitMissionItemsSystem);
KR_DECLARE_SYSTEM(InitLootCasesCountSystem);
KR_DECLARE_SYSTEM(InitLevelItemsDataSystem);

KR_DECLARE_SYSTEM(MissionItemsSystem);
KR_DECLARE_SYSTEM(CollectedLevelItemsHandlerSystem);

KR_DECLARE_SYSTEM(MissionWinRequestHandleSystem);
KR_DECLARE_SYSTEM(PlayerDeathSystem);
KR_DECLARE_SYSTEM(InvulnerabilityOnFinalWaveCompletedSystem);
KR_DECLARE_SYSTEM(InvulnerabilityOnRevivedSystem);
KR_DECLARE_SYSTEM(ControlGlobalLevelLogicSystem);

KR_DECLARE_SYSTEM(ForceDespawnPlayerSystem);
KR_DECLARE_SYSTEM(ForceDespawnComradesSystem);
KR_DECLARE_SYSTEM(CalculateUncollectedStuffsSystem);
KR_DECLARE_SYSTEM(ForceDespawnSystem);
KR_DECLARE_SYSTEM(ForceStopGlobalLevelLogicSystem);

}  // namespace game
