/*
 * Declares the melee systems, from linking a weapon to showing where blows land.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(InitMeleeWeaponSystem);
KR_DECLARE_SYSTEM(CharacterMeleeHitSystem);
KR_DECLARE_SYSTEM(ChangeHitAvailableStatusSystem);
KR_DECLARE_SYSTEM(MeleeWeaponContactSystem);
KR_DECLARE_SYSTEM(BoneTriggerSystem);

}  // namespace game
