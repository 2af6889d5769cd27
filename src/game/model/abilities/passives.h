#pragma once

#include "engine/core/ordered_map.h"
#include "game/model/definition_marks.h"
#include "korvane/ecs/marks.h"
#include "korvane/tags/tag.h"

namespace game {

struct IncreaseDamageAbilityData : IKRPoolRemove, IAbilityComponent {
    float Percent = 0;
    KR_FIELDS(Percent);
};

struct IncreaseHealthAbilityData : IKRPoolRemove, IAbilityComponent {
    float Percent = 0;
    KR_FIELDS(Percent);
};

struct IncreaseRateOfFireAbilityData : IKRPoolRemove, IAbilityComponent {
    float Percent = 0;
    KR_FIELDS(Percent);
};

struct IncreaseSpeedAbilityData : IKRPoolRemove, IAbilityComponent {
    float Percent = 0;
    KR_FIELDS(Percent);
};

// These three strengthen the comrades instead of the holder.

struct IncreaseDamageComradeAbilityData : IKRPoolRemove, IAbilityComponent {
    float Percent = 0;
    KR_FIELDS(Percent);
};

struct IncreaseHealthComradeAbilityData : IKRPoolRemove, IAbilityComponent {
    float Percent = 0;
    KR_FIELDS(Percent);
};

struct IncreaseRateOfFireComradeAbilityData : IKRPoolRemove, IAbilityComponent {
    float Percent = 0;
    KR_FIELDS(Percent);
};

struct IncreaseCashRewardAbilityData : IKRPoolRemove, IAbilityComponent {
    float multiplier = 0;  ///< Per cent.
    KR_FIELDS(multiplier);
};

struct DamageModifyAbilityData : IKRPoolRemove, IAbilityComponent {
    OrderedMap<KRTag, float> TargetDamageCoefficients;  ///< Per cent, by the kind of target.
};

/// Medicine chests heal more.
struct HealModifierAbilityData : IKRPoolRemove, IAbilityComponent {
    float Coefficient = 0;  ///< Per cent.
    KR_FIELDS(Coefficient);
};

/// Bombs take less time to defuse.
struct DefuseBombAbilityData : IKRPoolRemove, IAbilityComponent {
    float Percent = 0;
    KR_FIELDS(Percent);
};

/// The holder may shoot while it carries something.
struct MobilityFireAbilityData : IKRPoolRemove, IAbilityComponent {};

/// The chance to kill with one hit.
struct OneShotAbilityData : IKRPoolRemove, IAbilityComponent {
    float Percent = 0;
    KR_FIELDS(Percent);
};

struct IgnoreOneShotDamage {};

/// Applies the passive abilities to the target.
struct UpdateAbilitiesStaticDataRequest : IKREcsRequest {};

}  // namespace game
