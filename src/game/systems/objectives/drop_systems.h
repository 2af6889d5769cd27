/*
 * Declares the systems that throw out drops, caption them, open loot cases, break scenery and run
 * drop zones; their classes are defined and paired with KR_SYSTEM in source files.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(SpawnOnDieSystem);
KR_DECLARE_SYSTEM(SpawnOnDestroySystem);
KR_DECLARE_SYSTEM(SpawnOnRequestSystem);
KR_DECLARE_SYSTEM(LootCaseSpawnItemsSystem);
KR_DECLARE_SYSTEM(ShowCollectibleItemsOnEnemiesSystem);
KR_DECLARE_SYSTEM(DamageDestructibleEnvirSystem);
KR_DECLARE_SYSTEM(StuffDropSystem);
KR_DECLARE_SYSTEM(LootBoxDropSystem);
KR_DECLARE_SYSTEM(InitStuffSystem);
KR_DECLARE_SYSTEM(InitBlueprintSystem);
KR_DECLARE_SYSTEM(DropZoneSystem);
KR_DECLARE_SYSTEM(ApplyDropZoneGraphicSystem);

}  // namespace game
