#pragma once

#include "game/model/definition_marks.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/pools/prefab.h"
#include "korvane/tags/tag.h"

namespace game {

struct HeavyShotAbilityData : IKRPoolRemove, IAbilityComponent {
    float Cooldown = 0;       ///< Seconds.
    float DamagePercent = 0;  ///< Per cent.
    KRPrefab ProjectilePrefab;
    KR_FIELDS(Cooldown, DamagePercent, Required(ProjectilePrefab));
};

struct HeavyShootCooldown : IKREcsTimer {};

struct HeavyShotSFX : IKRPoolRestore {
    KRTag ReloadSFX;
    KRTag ShotSFX;
    bool WasShot = false;
    KR_FIELDS(ReloadSFX, ShotSFX);
};

struct EarthquakeAbilityData : IKRPoolRemove, IAbilityComponent {
    float Damage = 0;
    float Range = 0;     ///< Metres.
    float Cooldown = 0;  ///< Seconds.
    float Duration = 0;  ///< Seconds.
    KRPrefab EarthquakePrefab;
    KR_FIELDS(Damage, Range, Cooldown, Duration, Required(EarthquakePrefab));
};

/// Goes with the holder to its pool, so that a quake wound up before a death is not set off by the next life.
struct EarthquakeActivated : IKRPoolRemove {};
struct EarthquakeCooldownTimer : IKREcsTimer {};
struct EarthquakeDurationTimer : IKREcsTimer {};

/// A rush from enemy to enemy, during which the holder is invulnerable.
struct FreshmeatAbilityData : IAbilityComponent {
    float Damage = 0;
    float Cooldown = 0;         ///< Seconds.
    float PreparationTime = 0;  ///< Seconds.
    float Duration = 0;         ///< Seconds.
    KRPrefab EffectPrefab;
    KR_FIELDS(Damage, Cooldown, PreparationTime, Duration, Required(EffectPrefab));
};

struct FreshmeatWeapon {
    Ref<SceneObject> Object;        ///< Hidden outside a rush.
    Ref<ParticleSystem> Particles;  ///< Played at each strike.
    KR_FIELDS(Object, Particles);
};

struct FreshmeatActivateSound {
    KRTag SFXTag;
    KR_FIELDS(SFXTag);
};

/// The holder is rushing.
struct FreshmeatMovement : IKRPoolRemove {};

struct FreshmeatTarget : IKRPoolRemove {
    PackedEntity TargetPackedEntity;
};

struct FreshmeatCooldownTimer : IKREcsTimer {};
struct FreshmeatPreparationTimer : IKREcsTimer {};
struct FreshmeatDurationTimer : IKREcsTimer {};

/// Until the next strike.
struct FreshmeatAttackTimer : IKREcsTimer {};

}  // namespace game
