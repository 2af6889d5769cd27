#pragma once

#include "engine/math/vector.h"
#include "engine/tween/ease.h"
#include "game/model/objects/axes.h"
#include "korvane/ecs/marks.h"
#include "korvane/pools/prefab.h"

namespace game {

struct SpawnPoint {
    KRPrefab prefab;
    float cooldownToSpawn = 0;       ///< Seconds.
    PackedEntity alivePackedEntity;  ///< What it spawned last.
    KR_FIELDS(prefab, cooldownToSpawn);
};

struct SpawnPointCooldownTimer : IKREcsTimer {};
struct SpawnPointOneTime {};

/// On a new object, for one frame.
struct SpawnedEvent {
    PackedEntity ParentPackedEntity;  ///< Its spawner, where that is known.
};

/// Holds back something that the entity is about to spawn or show.
struct SpawnDelayTimer : IKREcsTimer {};

/// The pose of what a spawn point spawns.
struct ScaleAndRotationSpawnSettings : IEcsInit {
    Vec3 rotation;  ///< Euler angles, degrees.
    float scaleMultiplier = 1;
    bool isRandomRotation = false;
    bool isRandomScale = false;
    Vec2 rotationRange;  ///< Least and most degrees, drawn for each axis in `axis`.
    Axes axis = Axes::None;
    Vec2 scaleRange;  ///< Least and most.
    bool saveRandomRotation = false;
    bool saveRandomScale = false;
    KR_FIELDS(rotation, scaleMultiplier, isRandomRotation, isRandomScale, rotationRange, axis, scaleRange,
              saveRandomRotation, saveRandomScale);

    /// Draws the random parts, once for the life of the spawn point.
    void Init();
};

/// Grows in when it is spawned.
struct SpawnWithScaleAnimation {};

/// Shrinks away before it is destroyed.
struct DestroyWithScaleAnimation {};

struct SpawnAnimScale {
    Ease ease = Ease::Unset;
    Vec3 spawnInitialScale;
    Vec3 spawnTargetScale = kOne;
    float duration = 0;  ///< Seconds.
    KR_FIELDS(ease, spawnInitialScale, spawnTargetScale, duration);
};

/// It is growing in.
struct Scaling {
    float Timer = 0;  ///< Seconds so far.
};

/// It has grown in.
struct Scaled : IKRPoolRemove {};

}  // namespace game
