/*
 * Declares the systems for visual effects, sounds, scale animations and slow motion, so that other
 * code can refer to them without seeing their definitions.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(VFXOnInitSystem);
KR_DECLARE_SYSTEM(VFXOnDamageSystem);
KR_DECLARE_SYSTEM(VFXOnDieSystem);
KR_DECLARE_SYSTEM(VFXOnDestroySystem);
KR_DECLARE_SYSTEM(SpawnVFXSystem);
KR_DECLARE_SYSTEM(AudioOnDamageSystem);
KR_DECLARE_SYSTEM(AudioOnDieSystem);
KR_DECLARE_SYSTEM(AudioObjectsToggleSystem);
KR_DECLARE_SYSTEM(PlaySoundSystem);
KR_DECLARE_SYSTEM(ScaleAnimationOnSpawnSystem);
KR_DECLARE_SYSTEM(ScaleAnimationOnDestroySystem);
KR_DECLARE_SYSTEM(ScaleCurveAnimationSystem);
KR_DECLARE_SYSTEM(SlowMoSystem);

}  // namespace game
