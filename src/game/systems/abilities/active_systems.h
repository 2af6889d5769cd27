/*
 * Declares the ability systems by name, one line for each, so that code elsewhere can refer to
 * them without seeing their classes. Some of the classes stand in device_abilities.cpp, each
 * followed by a KR_SYSTEM line with the same name.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(FreshmeatMovementSystem);
KR_DECLARE_SYSTEM(HeavyShotAbilitySFXSystem);
KR_DECLARE_SYSTEM(SpawnDroneSystem);
KR_DECLARE_SYSTEM(BombingAbilitySystem);
KR_DECLARE_SYSTEM(MolotovAbilityThrowSystem);
KR_DECLARE_SYSTEM(ElectricBombAbilityThrowSystem);
KR_DECLARE_SYSTEM(ActivateShieldAbilitySystem);
KR_DECLARE_SYSTEM(DeactivateShieldAbilitySystem);
// Works in two stages with the next one: this starts the wind-up, and ApplyEarthquakeAbilitySystem
// sets off the quake after it.
KR_DECLARE_SYSTEM(ActivateEarthquakeAbilitySystem);
KR_DECLARE_SYSTEM(ApplyEarthquakeAbilitySystem);
KR_DECLARE_SYSTEM(ActivateFreshmeatAbilitySystem);
KR_DECLARE_SYSTEM(FreshmeatFindTargetSystem);
KR_DECLARE_SYSTEM(HandleApplyFreshmeatSystem);
KR_DECLARE_SYSTEM(HandleFreshmeatDamageSystem);
KR_DECLARE_SYSTEM(DeactivateFreashmeatSystem);
KR_DECLARE_SYSTEM(ActivateHeavyShotAbilitySystem);
KR_DECLARE_SYSTEM(ActivateCuttingBoomerangAbilitySystem);
KR_DECLARE_SYSTEM(DropMedicalDeviceAbilitySystem);
KR_DECLARE_SYSTEM(KillDroneAfterDeathOwnerSystem);
KR_DECLARE_SYSTEM(StartInvulnerabilityOnAbilitySystem);

}  // namespace game
