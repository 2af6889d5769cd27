/*
 * Makes nine systems for projectiles and explosions known by name, so that code which refers to
 * them needs neither their class definitions nor their components.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(ProjectileDirectDamageSystem);
KR_DECLARE_SYSTEM(ProjectileCollideDamageSystem);
KR_DECLARE_SYSTEM(ProjectileDelayedDamageSystem);
KR_DECLARE_SYSTEM(ProjectileBounceDamageSystem);
KR_DECLARE_SYSTEM(ProjectileBounceChangeTargetSystem);
KR_DECLARE_SYSTEM(ProjectileLinearMovementSystem);
KR_DECLARE_SYSTEM(ProjectilePhysicsMovementSystem);
KR_DECLARE_SYSTEM(ProjectileBounceMovementSystem);
KR_DECLARE_SYSTEM(InitExplosionSystem);

}  // namespace game
