#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/vector.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"

namespace game {

/// On a spawn point, how its enemies patrol. Each of them gets a copy.
struct PatrolZone : IKRPoolRemove {
    float minDistance = 0;  ///< Metres from its goal at which it has arrived.
    float patrolSpeed = 0;
    Vec3 currentTarget;
    PackedEntity ParentZonePackedEntity;  ///< The spawn point.
    KR_FIELDS(minDistance, patrolSpeed, currentTarget);
};

/// The enemies of this zone wander instead of following a path.
struct BoundsRef {
    Bounds bounds;
    KR_FIELDS(bounds);
};

struct PatrolPath {
    std::vector<Ref<SceneObject>> points;
    int currentPatrolIndex = 0;  ///< The next point, shared by all enemies of the zone.
    KR_FIELDS(points, currentPatrolIndex);
};

/// The enemies of this zone may pause when they arrive.
struct IdleZone {
    Vec2 idleTimerBounds;  ///< Least and most seconds.
    float idleChance = 0;  ///< Per cent.
    KR_FIELDS(idleTimerBounds, idleChance);
};

/// The pause of a patrol.
struct IdleTimer : IKREcsTimer, IKRPoolRemove {};

struct ChasePlayer : IKRPoolRemove {};

}  // namespace game
