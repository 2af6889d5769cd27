/*
 * Declares the systems for health bars, labels, timers, glow, materials and hit effects, and holds
 * no logic of its own.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(InitHealthBarSystem);
KR_DECLARE_SYSTEM(HealthBarSystem);
KR_DECLARE_SYSTEM(HealthChangeLabelSystem);
KR_DECLARE_SYSTEM(TimerViewSystem);
KR_DECLARE_SYSTEM(WorldCanvasRotateSystem);
KR_DECLARE_SYSTEM(DamageFeedbackSystem);
KR_DECLARE_SYSTEM(GlowEffectSystem);
KR_DECLARE_SYSTEM(ChangeMaterialSystem);
KR_DECLARE_SYSTEM(ToggleHitEffectSystem);

}  // namespace game
