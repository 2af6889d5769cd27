/*
 * Declares the systems of the levels map. The first group is defined in map_opening.cpp and the
 * second, which deals with the camera's movement, in map_camera.cpp.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(UnlockOnLevelSystem);
KR_DECLARE_SYSTEM(OpenedLevelsMapHandlerSystem);
KR_DECLARE_SYSTEM(ToggleCamerasSystem);
KR_DECLARE_SYSTEM(ToggleLevelsMapSystem);
KR_DECLARE_SYSTEM(MoveFogOfWarSystem);

KR_DECLARE_SYSTEM(BossAnimationOnLevelsMapHandlerSystem);
KR_DECLARE_SYSTEM(SelectLevelHandlerSystem);
KR_DECLARE_SYSTEM(DeselectLevelHandlerSystem);
KR_DECLARE_SYSTEM(MapCameraAdjustPositionHandlerSystem);
KR_DECLARE_SYSTEM(MoveMapsCameraSystem);

}  // namespace game
