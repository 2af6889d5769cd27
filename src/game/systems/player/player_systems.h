/*
 * Names fifteen systems through KR_DECLARE_SYSTEM and holds no code of its own, so a caller can
 * refer to one without seeing its class. The only include is the ECS system header; a new system
 * needs a line here.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(SpawnPlayerSystem);
KR_DECLARE_SYSTEM(InitPlayerSystem);
KR_DECLARE_SYSTEM(PlayerInputSystem);
KR_DECLARE_SYSTEM(PlayerPreviewRotatorSystem);
KR_DECLARE_SYSTEM(InitPlayerParametersSystem);
KR_DECLARE_SYSTEM(InitCharacterParametersForBossSystem);
KR_DECLARE_SYSTEM(PostInitPlayerParametersSystem);
KR_DECLARE_SYSTEM(UpgradePlayerHandlerSystem);
KR_DECLARE_SYSTEM(SetPlayerWeaponSystem);
KR_DECLARE_SYSTEM(ChangePlayerStuffGraphicSystem);
KR_DECLARE_SYSTEM(InitStuffAbilityDataSystem);
KR_DECLARE_SYSTEM(SetInvulnerabilitySystem);
KR_DECLARE_SYSTEM(UnsetInvulnerabilitySystem);
KR_DECLARE_SYSTEM(SetDamageBonusSystem);
KR_DECLARE_SYSTEM(RemoveDamageBonusSystem);

}  // namespace game
