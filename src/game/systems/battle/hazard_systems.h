/*
 * Declares the systems for mines, deceleration zones, kamikazes and harmful triggers; those that
 * hurt or kill on contact or stay are defined in contact_damage.cpp.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(InitMineSystem);
KR_DECLARE_SYSTEM(MineStartActivateHandlerSystem);
KR_DECLARE_SYSTEM(MineExplosionHandlerSystem);
KR_DECLARE_SYSTEM(StartDecelerationZoneSystem);
KR_DECLARE_SYSTEM(ApplyDecelerationSystem);
KR_DECLARE_SYSTEM(KillOtherOnContactSystem);
KR_DECLARE_SYSTEM(DamageOtherOnContactSystem);
KR_DECLARE_SYSTEM(DamageOtherOnStaySystem);
KR_DECLARE_SYSTEM(KamikazeBehaviourSystem);
KR_DECLARE_SYSTEM(KamikazeExplosionSystem);

}  // namespace game
