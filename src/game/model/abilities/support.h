/*
 * Data for abilities that guard their holder, drop medicine or bring in a drone, with the timers
 * and marks that go with them. No logic lives here: the ability structs carry the tuning values,
 * while separate timers and empty marks stand for what is running at the moment.
 */
#pragma once

#include "game/model/definition_marks.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/pools/prefab.h"

namespace game {

/// It takes no damage.
struct Invulnerability {};

struct InvulnerabilityRequest : IKREcsRequest {
    float Duration = 0;  ///< Seconds.
    bool EnableInvulnerabilityEffect = false;
};

struct InvulnerabilityDuration : IKREcsTimer {};

struct InvulnerabilityAbilityData : IKRPoolRemove, IAbilityComponent {
    float Duration = 0;  ///< Seconds.
    float Delay = 0;     ///< Seconds between two spells.
    KR_FIELDS(Duration, Delay);
};

struct InvulnerabilityDelay : IKREcsTimer {};

struct ShieldAbilityData : IKRPoolRemove, IAbilityComponent {
    float Duration = 0;  ///< Seconds.
    float Cooldown = 0;  ///< Seconds.
    // Left out of KR_FIELDS, unlike the two numbers above, so it is running state that starts
    // false on a new component.
    bool IsInited = false;
    KR_FIELDS(Duration, Cooldown);
};

struct ShieldRef {
    Ref<SceneObject> ShieldObject;
    KR_FIELDS(ShieldObject);
};

struct ShieldActivated {};
struct ShieldCooldownTimer : IKREcsTimer {};
struct ShieldDurationTimer : IKREcsTimer {};

/// Drops a MedicalDevice now and then.
struct MedicalDropAbilityData : IKRPoolRemove, IAbilityComponent {
    float DropDelay = 0;     ///< Seconds.
    float DestroyDelay = 0;  ///< Seconds.
    KRPrefab DropPrefab;
    KR_FIELDS(DropDelay, DestroyDelay, Required(DropPrefab));
};

struct DroneAbilityData : IKRPoolRemove, IAbilityComponent {
    float Health = 0;
    float Speed = 0;  ///< Metres per second.
    float Range = 0;  ///< Metres.
    float Damage = 0;
    // An interval and not a rate, so a smaller number fires faster: 0.5 means two shots a second.
    float RateOfFire = 0;  ///< Seconds between shots.
    int ClipSize = 0;
    KRPrefab DronePrefab;
    KR_FIELDS(Health, Speed, Range, Damage, RateOfFire, ClipSize, Required(DronePrefab));
};

}  // namespace game
