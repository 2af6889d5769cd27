/*
 * Declares the systems that take a load from assignment to release: carrier_assignment.cpp defines
 * the first two, carrying.cpp the rest, which act on the DragTarget set there.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(PickupForbidControlSystem);
KR_DECLARE_SYSTEM(PickupDraggableItemsSystem);
KR_DECLARE_SYSTEM(MoveTowardsToDragTargetSystem);
KR_DECLARE_SYSTEM(MoveTowardsToSafeZoneSystem);
KR_DECLARE_SYSTEM(RemoveAggressiveFromDraggingComradesSystem);
KR_DECLARE_SYSTEM(StartDragObjectsSystem);
KR_DECLARE_SYSTEM(ToggleDraggingWeaponSystem);
KR_DECLARE_SYSTEM(CharacterDragHostageAnimationSystem);
KR_DECLARE_SYSTEM(CancelDragObjectsSystem);

}  // namespace game
