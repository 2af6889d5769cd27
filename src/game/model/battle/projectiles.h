#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "game/ids/namespace.h"
#include "korvane/ecs/marks.h"
#include "korvane/pools/prefab.h"

namespace game {

struct Projectile : IKRPoolRestore {
    float Speed = 0;        ///< Metres per second.
    float DelayToInit = 0;  ///< Seconds.
    Vec3 Direction;
    PackedEntity ParentPackedEntity;  ///< The shooter.
    KR_FIELDS(Speed, DelayToInit, Direction);
};

/// Replaces the character's next projectile.
struct ProjectileOverride : IKRPoolRemove {
    KRPrefab ProjectilePrefab;
    float DamagePercent = 0;  ///< Per cent.
};

struct LinearMovement {};
struct PhysicsMovement {};

/// It flies from target to target.
struct BounceMovement {};

/// It is lobbed in an arc.
struct AnimationMovement {
    Vec2 MovementTime;  ///< The shortest and the longest flight, in seconds.
    KR_FIELDS(MovementTime);
};

/// It hurts what it hits.
struct DirectDamage {};

/// It bursts after a delay.
struct DelayedDamage {};

struct BounceDamage {
    int MaxBounceCount = 0;
    int CurrentBounceCount = 0;
    KR_FIELDS(MaxBounceCount);
};

struct CurrentBoomerangTarget : IKRPoolRemove {
    PackedEntity TargetPackedEntity;
};

/// The target is the projectile, which is to pick its next victim.
struct ChangeBounceTargetRequest : IKREcsRequest {};

struct CollisionDestroy {};

/// What it leaves where it hits.
struct CollideSpawnData {
    KRPrefab Prefab;
    KR_FIELDS(Prefab);
};

/// What it leaves when it bursts.
struct DelaySpawnData {
    float Delay = 0;  ///< Seconds.
    KRPrefab Prefab;
    std::vector<KRPrefab> AdditionalPrefabs;
    KR_FIELDS(Delay, Prefab, AdditionalPrefabs);
};

}  // namespace game
