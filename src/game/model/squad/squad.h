#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "game/ids/kinds.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"

namespace game {

/// On the player: the comrades in the field.
struct Squad : IKRPoolRemove {
    std::vector<KRComrade> Instance;
};

struct Comrade {
    Vec3 offsetToPlayer;  ///< Its place in the formation.
    PackedEntity PlayerPackedEntity;
    KR_FIELDS(offsetToPlayer);
};

struct ComradeRef {
    KRComrade Comrade;
    KR_FIELDS(Comrade);
};

/// A comrade's figure for the menus.
struct ComradePreview {};

/// A drone of the squad.
struct Assistant {};

struct WeaponlessData {
    Ref<SceneObject> IconObject;  ///< Shows while the comrade carries instead of shooting.
    KR_FIELDS(IconObject);
};

/// The helicopter that lowers a comrade on a rope.
struct ComradeHelicopterSpawner {
    Ref<SceneObject> rope;
    Ref<SceneObject> ropeOriginPoint;
    Ref<SceneObject> ropeEndPoint;
    KR_FIELDS(rope, ropeOriginPoint, ropeEndPoint);
};

struct HelicopterTargetPoint {};

/// Until the helicopter delivers.
struct SpawnComradeOnLevelTimer : IKREcsTimer {};

}  // namespace game
