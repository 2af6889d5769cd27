/*
 * Declares the systems that remind the player of rewards, offer and grant them, and place and
 * animate their objects. The classes are defined and registered with KR_SYSTEM in
 * reward_bubbles.cpp and reward_placements.cpp, and a class renamed there has to be renamed here
 * too.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(RewardLootBoxDisableSystem);
KR_DECLARE_SYSTEM(OpenRewardPlacementOfferSystem);
KR_DECLARE_SYSTEM(InitGoldWeaponRewardSystem);
KR_DECLARE_SYSTEM(InitEnergyDrinkRewardSystem);
KR_DECLARE_SYSTEM(InitRecoverHealthRewardSystem);
KR_DECLARE_SYSTEM(NotifyGoldWeaponRewardSystem);
KR_DECLARE_SYSTEM(NotifyEnergyDrinkRewardSystem);
KR_DECLARE_SYSTEM(NotifyRecoverHealthRewardSystem);
KR_DECLARE_SYSTEM(ClaimOffersHandlerSystem);
KR_DECLARE_SYSTEM(SpawnCashCaseSystem);
KR_DECLARE_SYSTEM(SpawnStuffChestSystem);
KR_DECLARE_SYSTEM(SpawnRewardLootBoxSystem);
KR_DECLARE_SYSTEM(SpawnRewardPlacementSystem);
KR_DECLARE_SYSTEM(ControlCashCaseAnimationsSystem);
KR_DECLARE_SYSTEM(ControlStuffChestAnimationsSystem);
KR_DECLARE_SYSTEM(ActivateEnergyDrinkRewardSystem);
KR_DECLARE_SYSTEM(DeactivateEnergyDrinkRewardSystem);

}  // namespace game
