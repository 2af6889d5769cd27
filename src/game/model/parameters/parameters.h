#pragma once

#include "game/model/definition_marks.h"
#include "game/model/spawning/spawn_data.h"
#include "korvane/ecs/marks.h"
#include "korvane/tags/tag.h"

namespace game {

struct Health : IEcsInit, IParameterComponent, IAbilityComponent, IKRPoolRestore {
    float maxValue = 0;
    float value = 0;
    KR_FIELDS(maxValue, value);

    void Init() { value = maxValue; }
};

/// Regeneration out of combat.
struct HealthRefill : IParameterComponent {
    float value = 0;          ///< Per cent of the maximum health a second.
    float delayToRefill = 0;  ///< Seconds.
    float timer = 0;          ///< Seconds.
    KR_FIELDS(value, delayToRefill, timer);
};

struct MoveSpeed : IParameterComponent {
    float value = 0;  ///< Metres per second.
    KR_FIELDS(value);
};

struct Acceleration : IParameterComponent {
    float value = 0;
    KR_FIELDS(value);
};

struct AngularSpeed : IParameterComponent {
    float value = 0;  ///< Radians per second.
    KR_FIELDS(value);
};

/// What a weapon, projectile, blast or ability deals.
struct Damage : IParameterComponent {
    float value = 0;
    PackedEntity SourcePackedEntity;  ///< Who gets the credit.
    KR_FIELDS(value);
};

struct DamageMultiplier : IParameterComponent {
    float value = 0;  ///< Per cent added to the player's damage.
    KR_FIELDS(value);
};

struct CriticalChance : IParameterComponent {
    float Value = 0;  ///< Per cent.
    KR_FIELDS(Value);
};

struct CriticalValue : IParameterComponent, IAbilityComponent {
    float value = 0;  ///< Per cent that a critical hit adds.
    KR_FIELDS(value);
};

/// How far it attacks.
struct Range : IParameterComponent {
    float value = 0;  ///< Metres.
    KR_FIELDS(value);
};

struct FindTargetRange : IParameterComponent {
    float radius = 0;  ///< Metres.
    KR_FIELDS(radius);
};

/// Of melee attacks.
struct AttackSpeed : IParameterComponent {
    float value = 0;  ///< A factor on the swing's animation.
    KR_FIELDS(value);
};

struct RateOfFire : IParameterComponent {
    float value = 0;  ///< Seconds between shots.
    KR_FIELDS(value);
};

struct ReloadTime : IParameterComponent {
    float value = 0;  ///< Seconds.
    KR_FIELDS(value);
};

struct ClipSize : IParameterComponent {
    int value = 0;
    int currentValue = 0;  ///< Shots fired since the last reload.
    KR_FIELDS(value, currentValue);

    void PoolReset(const ClipSize&) { currentValue = 0; }
};

struct ProjectileCountPerShot : IParameterComponent {
    int Count = 0;
    KR_FIELDS(Count);
};

/// Over which the projectiles of one shot fan out.
struct SpreadAngle : IParameterComponent {
    float Angle = 0;  ///< Degrees.
    KR_FIELDS(Angle);
};

/// What the player earns for the kill.
struct AddItemOnDie : IParameterComponent, IKRPoolRestore {
    KRTag ItemTag;
    int Value = 0;
    bool IsActivate = false;  ///< It has been paid.
    KR_FIELDS(ItemTag, Value, IsActivate);
};

/// What it throws out when it dies, once.
struct SpawnOnDie : IParameterComponent, IKRPoolRestore {
    SpawnData spawnData;
    bool withIgnorePickup = false;
    bool IsSpawned = false;
    KR_FIELDS(spawnData, withIgnorePickup, IsSpawned);
};

}  // namespace game
