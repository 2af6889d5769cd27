/*
 * Declares the systems of closed_areas.cpp: the first three handle arrivals in a locked area, the
 * others its opening.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(AttachObjectsToAreaSystem);
KR_DECLARE_SYSTEM(PrepareEnemyOnAttachAreaSystem);
KR_DECLARE_SYSTEM(PrepareTargetNotificatorOnAttachAreaSystem);
KR_DECLARE_SYSTEM(UnlockCharactersOnClosedAreaSystem);
KR_DECLARE_SYSTEM(UnlockNotificationTargetOnClosedAreaSystem);
KR_DECLARE_SYSTEM(UnlockClosedAreaSystem);

}  // namespace game
