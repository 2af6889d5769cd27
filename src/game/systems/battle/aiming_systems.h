/*
 * Declares the aiming, leaning, attack animation and visibility systems, whose classes are defined
 * in aiming.cpp.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(CharacterTacticsAnimationsSystem);
KR_DECLARE_SYSTEM(CharacterIKRigAimSystem);
KR_DECLARE_SYSTEM(CharacterWithoutIKRigAimSystem);
KR_DECLARE_SYSTEM(ControlAnimationAttackSystem);
KR_DECLARE_SYSTEM(CharacterWorkGraphicOnChangeVisibilitySystem);

}  // namespace game
