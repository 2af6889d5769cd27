#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "game/ids/kinds.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"

namespace game {

struct LevelsMap {
    Ref<SceneObject> GraphicHolder;
    KR_FIELDS(GraphicHolder);
};

struct FogOfWar {};

struct LevelPoint {
    int Level = 0;  ///< An index into the sequence of levels.
    KR_FIELDS(Level);
};

struct ExtraLevelPoint {
    KRLevel Level;
    KR_FIELDS(Level);
};

struct LevelPointOutline {
    Ref<SceneObject> OutlineObject;
    KR_FIELDS(OutlineObject);
};

struct LevelsMapPath {};

struct LevelsMapPathSegment {
    int SegmentIndex = 0;
    float FillSpeedCoefficient = 1;
    KR_FIELDS(SegmentIndex, FillSpeedCoefficient);
};

struct MapCamera {
    Vec3 SelectedPointOffset;
    Vec3 StartConstraint;
    Vec3 EndConstraint;
    Vec3 MaxSegmentOffset;
    KR_FIELDS(SelectedPointOffset, StartConstraint, EndConstraint, MaxSegmentOffset);
};

/// Where the map's camera is going.
struct MoveTarget {
    Vec3 targetPosition;
    float maxSpeed = 0;
    float currentSpeed = 0;
    float accelerationModifier = 0;
    float stoppingDistance = 0;  ///< Metres.
    KR_FIELDS(targetPosition, maxSpeed, currentSpeed, accelerationModifier, stoppingDistance);
};

/// Moves the map's camera to the target, a point of the map.
struct MapCameraAdjustPositionRequest : IKREcsRequest {
    bool IsInstantly = false;
    std::optional<Vec3> Offset;
    float MaxSpeed = 0;
    float AccelerationModifier = 0;
    PackedEntity MapCameraPackedEntity;
};

}  // namespace game
