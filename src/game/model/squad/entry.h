#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/math/vector.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/tags/tag.h"

namespace game {

KR_ENUM(TacticType, Empty, RightShoulder, LeftShoulder);

/// Where the squad lines up before it storms an area.
struct SquadEntryPointsHolder {
    float EntryTimeDuration = 0;  ///< Seconds.
    std::vector<Ref<SceneObject>> EntryPoints;
    KR_FIELDS(EntryTimeDuration, EntryPoints);
};

struct ComradeEntryPoint {
    KRTag ComradeTag;
    KR_FIELDS(ComradeTag);
};

/// The stance that is taken at an entry point.
struct TacticalData {
    game::TacticType TacticType = game::TacticType::Empty;
    KR_FIELDS(TacticType);
};

/// Turns the upper body for a stance.
struct TacticIKRigRef {
    Ref<RotationConstraint> BodyRotationConstraint;
    Vec3 RightShoulderOffset;
    Vec3 LeftShoulderOffset;
    KR_FIELDS(BodyRotationConstraint, RightShoulderOffset, LeftShoulderOffset);
};

/// The entry point that a comrade walks to.
struct EntryTarget : IKRPoolRemove {
    Ref<SceneObject> Point;
    PackedEntity TargetPackedEntity;
};

struct EntryTimer : IKREcsTimer {};

}  // namespace game
