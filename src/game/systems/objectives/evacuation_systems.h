/*
 * Declares the systems that run the save zone, the hand-over of loads and the van's door.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(SaveZoneToggleSystem);
KR_DECLARE_SYSTEM(SaveCiviliansZoneTriggerSystem);
KR_DECLARE_SYSTEM(CompleteDragObjectsSystem);
KR_DECLARE_SYSTEM(ControlSwatVanDoorSystem);
KR_DECLARE_SYSTEM(HideSaveZoneSystem);

}  // namespace game
