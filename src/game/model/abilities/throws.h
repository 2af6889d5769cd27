/*
 * Data for four thrown weapons, each a block of tuning values with a timer type of its own to
 * space out its throws. Because the timers are distinct types, one entity can wait on several of
 * them at once without one replacing another.
 */
#pragma once

#include "game/model/definition_marks.h"
#include "korvane/ecs/marks.h"
#include "korvane/pools/prefab.h"
#include "korvane/tags/tag.h"

namespace game {

struct BombingAbilityData : IKRPoolRemove, IAbilityComponent {
    float Damage = 0;
    // Held as a float, so the type alone does not keep it a whole number.
    float ProjectilesCount = 0;  ///< Bombs in one throw.
    float DelayTime = 0;         ///< Seconds between throws.
    KRPrefab ProjectilePrefab;
    KR_FIELDS(Damage, ProjectilesCount, DelayTime, Required(ProjectilePrefab));
};

struct BombingDelayTimer : IKREcsTimer {};

struct MolotovAbilityData : IKRPoolRemove, IAbilityComponent {
    float Damage = 0;
    float DelayTime = 0;  ///< Seconds between throws.
    KRPrefab ProjectilePrefab;
    KR_FIELDS(Damage, DelayTime, Required(ProjectilePrefab));
};

struct MolotovDelayTimer : IKREcsTimer {};

struct ElectricBombAbilityData : IKRPoolRemove, IAbilityComponent {
    float Damage = 0;
    float Delay = 0;  ///< Seconds between throws.
    float SpeedDecreaseMultiplier = 0;
    KRPrefab ProjectilePrefab;
    KR_FIELDS(Damage, Delay, SpeedDecreaseMultiplier, Required(ProjectilePrefab));
};

struct ElectricBombDelayTimer : IKREcsTimer {};

// Lacks the IKRPoolRemove that the other throws here carry, so that mark does not take it off a
// pooled holder.
struct CuttingBoomerangAbilityData : IAbilityComponent {
    float Damage = 0;
    float Cooldown = 0;  ///< Seconds.
    float Speed = 0;     ///< Metres per second.
    int Bounces = 0;
    KRPrefab ProjectilePrefab;
    KR_FIELDS(Damage, Cooldown, Speed, Bounces, Required(ProjectilePrefab));
};

struct CuttingBoomerangCooldownTimer : IKREcsTimer {};

struct CuttingBoomerangSFX {
    KRTag AudioTag;
    KR_FIELDS(AudioTag);
};

}  // namespace game
