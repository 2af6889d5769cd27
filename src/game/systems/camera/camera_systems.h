/*
 * Declares the systems that rank the camera's targets, frame the view and shake it, so that code
 * outside their source files can name them.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(CameraFocusTargetEventSystem);
KR_DECLARE_SYSTEM(CameraTargetFocusOnSystem);
KR_DECLARE_SYSTEM(InteractionZoneCameraTargetSystem);
KR_DECLARE_SYSTEM(ScreenCameraTargetSystem);
KR_DECLARE_SYSTEM(CameraTargetPriorityResetSystem);
KR_DECLARE_SYSTEM(SetDynamicCameraSettingsSystem);
KR_DECLARE_SYSTEM(CalculateCameraBattleSettingsSystem);
KR_DECLARE_SYSTEM(CameraSystem);
KR_DECLARE_SYSTEM(CameraShakeSystem);

}  // namespace game
