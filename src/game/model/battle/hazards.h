#pragma once

#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/pools/prefab.h"

namespace game {

struct Explosion {};

/// An enemy that blows itself up.
struct Kamikaze {
    KRPrefab BombPrefab;
    float timerBeforeExplosion = 0;  ///< Seconds.
    KR_FIELDS(BombPrefab, timerBeforeExplosion);
};

/// A kamikaze's burning fuse.
struct CanExplode : IKRPoolRemove {
    float timer = 0;  ///< Seconds left.
};

struct WasExploded : IKRPoolRemove {};

struct Mine {
    KRPrefab ExplosionPrefab;
    float ActivateTime = 0;  ///< Seconds from the step on it to the blast.
    KR_FIELDS(ExplosionPrefab, ActivateTime);
};

struct MineActivated : IKRPoolRemove {};
struct MineActivateDelay : IKREcsTimer {};

/// The warning of a mine that is about to go off.
struct MineVFXGraphic {
    Ref<SceneObject> Graphic;
    KR_FIELDS(Graphic);
};

struct DecelerationZone {
    float Coefficient = 0;  ///< Per cent.
    float Time = 0;         ///< Seconds.
    KRPrefab DecelerationVFX;
    KR_FIELDS(Coefficient, Time, DecelerationVFX);
};

/// On whoever a zone has slowed.
struct Deceleration : IKRPoolRemove {
    float CurrentSpeed = 0;
    float OldSpeed = 0;
};

struct DecelerationDuration : IKREcsTimer {};

}  // namespace game
