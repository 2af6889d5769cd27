/*
 * Declares seven systems by name, so that code which refers to them need not include the classes
 * that do the work.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(InteractionZoneExplodeDoorSystem);
KR_DECLARE_SYSTEM(CharacterDoorExplodeGraphicSystem);
KR_DECLARE_SYSTEM(DestroyDoorOnContactSystem);
KR_DECLARE_SYSTEM(InteractionZoneExplodeWallSystem);
KR_DECLARE_SYSTEM(WallExplosionSystem);
KR_DECLARE_SYSTEM(ControlAvailableRestrictedZoneSystem);
KR_DECLARE_SYSTEM(InteractionRestrictedZoneOpenSystem);

}  // namespace game
