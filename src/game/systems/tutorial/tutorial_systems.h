/*
 * Declares the tutorial's systems: SetTutorialArrowTargetSystem picks the goal that
 * ToggleHintTargetSystem and PointHintSystem read to place their arrows.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(LockByTutorialStepsSystem);
KR_DECLARE_SYSTEM(UnlockByTutorialStepsSystem);
KR_DECLARE_SYSTEM(TutorialSystem);
KR_DECLARE_SYSTEM(ActivateColliderInTutorialSystem);
KR_DECLARE_SYSTEM(SetTutorialArrowTargetSystem);
KR_DECLARE_SYSTEM(ToggleHintTargetSystem);
KR_DECLARE_SYSTEM(PointHintSystem);

}  // namespace game
