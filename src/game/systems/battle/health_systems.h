/*
 * Declares the systems for health, damage and healing, so that users need not see their
 * definitions.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(HealZoneSystem);
KR_DECLARE_SYSTEM(AttachRefillDelaySystem);
KR_DECLARE_SYSTEM(DamageSystem);
KR_DECLARE_SYSTEM(HealthRefillSystem);
KR_DECLARE_SYSTEM(HealSystem);
KR_DECLARE_SYSTEM(HealthSystem);

}  // namespace game
