/*
 * Declares the passive ability systems by name; each has its class and a matching KR_SYSTEM line
 * in hit_modifiers.cpp or passives.cpp, so a rename must touch both places.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(UpdateAbilitiesStaticDataSystem);
KR_DECLARE_SYSTEM(ApplyDefuseBombAbilitySystem);
KR_DECLARE_SYSTEM(HandleDamageModifySystem);
KR_DECLARE_SYSTEM(HandleOneShotSystem);
KR_DECLARE_SYSTEM(HandleSlowdownEffectSystem);
KR_DECLARE_SYSTEM(HandleArsonEffectSystem);
KR_DECLARE_SYSTEM(HandleBleedingEffectSystem);
KR_DECLARE_SYSTEM(StartSlowdownEffectSystem);
KR_DECLARE_SYSTEM(StopSlowdownEffectSystem);
KR_DECLARE_SYSTEM(ArsonAbilityApplyDamageSystem);
KR_DECLARE_SYSTEM(BleedingAbilityApplyDamageSystem);

}  // namespace game
