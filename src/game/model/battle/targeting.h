#pragma once

#include "engine/scene/layers.h"
#include "game/ids/namespace.h"
#include "korvane/ecs/marks.h"

namespace game {

struct Enemy {};

/// Picks the enemy's parameters.
struct EnemyLevel : IKRPoolRemove {
    int value = 0;  ///< Counts from 1 on a spawn point.
    KR_FIELDS(value);
};

/// Others may choose it as their target.
struct CanAttackedTarget {};

/// The layers of its opponents, and of what hides them.
struct FindTargetLayerMask {
    engine::LayerMask LayerMask;
    KR_FIELDS(LayerMask);
};

struct AttackTarget : IKRPoolRemove {
    PackedEntity TargetPackedEntity;
};

/// Keeps a target that was just chosen.
struct FindAttackTargetTimer : IKREcsTimer {};

/// Keeps it turned on whoever hit it.
struct AttackTargetAggressiveTimer : IKREcsTimer, IKRPoolRemove {
    PackedEntity TargetPackedEntity;  ///< The attacker.
};

struct AttackTargetChecker {};
struct InAttackArea {};
struct CanAttack {};
struct AttackForbidden : IKRPoolRemove {};

/// It walks towards its target.
struct CanFollowTarget {
    float distanceToCheck = 0;  ///< Metres.
    float offsetToTarget = 0;   ///< Metres. Nearer than this it stands still.
    KR_FIELDS(distanceToCheck, offsetToTarget);
};

struct IgnoreFollowTargetTimer : IKREcsTimer, IKRPoolRemove {};

/// On the player's target.
struct Marked {
    PackedEntity MarkerPackedEntity;
};

/// The ring under the player's target.
struct MarkerSettings {
    float ScaleCoefficient = 1;
    float RotationSpeed = 0;  ///< Degrees per second.
    float Radius = 0;         ///< Metres.
    float CurrentY = 0;       ///< Metres.
    KR_FIELDS(ScaleCoefficient, RotationSpeed);
};

}  // namespace game
