/*
 * Declares the systems for target notifications, for the arrows along the border and for the
 * visibility of hinted goals.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(InitTargetNotificatorSystem);
KR_DECLARE_SYSTEM(ActivateTargetNotificationSystem);
KR_DECLARE_SYSTEM(DeactivateTargetNotificationSystem);
KR_DECLARE_SYSTEM(ActivateNotificationArrowSystem);
KR_DECLARE_SYSTEM(ProcessNotificationArrowSystem);
KR_DECLARE_SYSTEM(DeactivateNotificationArrowSystem);
KR_DECLARE_SYSTEM(CheckArrowsTargetVisibilitySystem);

}  // namespace game
