#pragma once

#include "engine/assets/fields.h"
#include "engine/math/vector.h"
#include "game/model/engine_classes.h"

namespace game {

struct MainCamera {};

/// Draws a preview for the menus.
struct RenderCamera {};

/// Something to follow. The highest priority wins.
struct CameraTarget {
    int defaultPriority = 0;
    int priority = 0;  ///< This frame's.
    KR_FIELDS(defaultPriority);
};

/// How the camera frames this target.
struct CameraSettings {
    Vec3 offset;                    ///< From the target.
    Vec3 rotation;                  ///< Euler angles, degrees.
    float acceleration = 0;         ///< The rate at which the position follows.
    float inactiveFieldOfView = 0;  ///< Degrees, with the joystick at rest.
    float activeFieldOfView = 0;    ///< Degrees, with the joystick held.
    float accelerationFieldOfView = 0;
    float accelerationOfRotate = 0;
    KR_FIELDS(offset, rotation, acceleration, inactiveFieldOfView, activeFieldOfView, accelerationFieldOfView,
              accelerationOfRotate);
};

/// Tilts the camera with the joystick.
struct ExtraMovementRotation {
    float GlobalSpeed = 0;     ///< The rate at which the tilt follows.
    Vec3 RotationEulerAngles;  ///< Degrees at full deflection.
    Vec3 RotationVector;       ///< The present tilt.
    KR_FIELDS(GlobalSpeed, RotationEulerAngles, RotationVector);
};

/// Widens the view for enemies near the player.
struct BattleCameraSettings {
    float ViewRadius = 0;      ///< Metres.
    float FOVPerEnemy = 0;     ///< Degrees.
    float AddingFOVLimit = 0;  ///< Degrees.
    float CurrentExtraFOV = 0;
    KR_FIELDS(ViewRadius, FOVPerEnemy, AddingFOVLimit, CurrentExtraFOV);
};

struct BattleCameraTarget {};

/// On the camera: what the zone that the player is in adds to the view.
struct DynamicCameraSettings {
    float ExtraFOV = 0;  ///< Degrees.
    KR_FIELDS(ExtraFOV);
};

/// Widens the view while the player is inside.
struct DynamicCameraZone {
    float ExtraFOV = 0;  ///< Degrees.
    KR_FIELDS(ExtraFOV);
};

/// Leads the camera in the direction in which its owner moves.
struct DirectionOffset {
    float value = 0;
    float inSpeed = 0;
    float outSpeed = 0;
    float moveTrashHold = 0;
    Ref<SceneObject> owner;
    Vec3 targetPos;
    KR_FIELDS(value, inSpeed, outSpeed, moveTrashHold, owner, targetPos);
};

}  // namespace game
