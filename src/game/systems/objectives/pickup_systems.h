/*
 * Declares the systems that take a pickup from entering a zone, through countdown and collection,
 * to its flight and the display of found keys.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(PickupToggleActivationSystem);
KR_DECLARE_SYSTEM(PickupTemporaryItemSystem);
KR_DECLARE_SYSTEM(PickupStuffSystem);
KR_DECLARE_SYSTEM(PickupLootBoxSystem);
KR_DECLARE_SYSTEM(PickupMedicineChestsSystem);
KR_DECLARE_SYSTEM(DefusingBombSystem);
KR_DECLARE_SYSTEM(PickupLevelItemsSystem);
KR_DECLARE_SYSTEM(MovementPickupsSystem);
KR_DECLARE_SYSTEM(ToggleCollectedItemsViewsSystem);

}  // namespace game
