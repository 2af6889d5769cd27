/*
 * Makes the five systems for firing and reloading known by name, without their class definitions.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(ShotCooldownHandlerSystem);
KR_DECLARE_SYSTEM(ShotAnimationHandlerSystem);
KR_DECLARE_SYSTEM(ShotRequestHandlerSystem);
KR_DECLARE_SYSTEM(AutoReloadSystem);
KR_DECLARE_SYSTEM(CharacterReloadWeaponAnimationSystem);

}  // namespace game
