#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "game/ids/namespace.h"
#include "korvane/ecs/marks.h"
#include "korvane/tags/tag.h"

namespace game {

/// One hit on the target.
struct DamageRequest : IKREcsRequest {
    float Value = 0;
    Vec3 ContactPoint;
    bool IsCritical = false;
    bool IsVisualized = false;        ///< Shows a number.
    PackedEntity SourcePackedEntity;  ///< The attacker.
};

struct DamageSelfRequest : IKRPoolRemove {
    float Value = 0;
};

/// A passing factor on its shots.
struct DamageBonus : IKRPoolRemove {
    float Coefficient = 0;
};

struct DamageBonusRequest : IKREcsRequest {
    float Time = 0;         ///< Seconds.
    float Coefficient = 0;  ///< A factor.
};

struct DamageBonusTimer : IKREcsTimer {};
struct ImpactFeedbackTimer : IKREcsTimer {};

struct DamageCoefficient {
    float coefficient = 1;          ///< A factor on the dealer's Damage.
    std::vector<KRTag> objectTags;  ///< Whom it applies to.
    KR_FIELDS(coefficient, objectTags);
};

struct DamageOnContact {
    std::vector<DamageCoefficient> coefficients;
    KR_FIELDS(coefficients);
};

/// Limits DamageOnContact to the start of its life.
struct TemporaryDamage {
    float Time = 0;  ///< Seconds.
    KR_FIELDS(Time);
};

struct TemporaryDamageTimer : IKREcsTimer {};

/// Hurts in ticks whatever stays inside.
struct DamageOnStay {
    float DamageDelay = 0;  ///< Seconds between ticks.
    std::vector<DamageCoefficient> Coefficients;
    KR_FIELDS(DamageDelay, Coefficients);
};

struct DamageOnStayDelay : IKREcsTimer {};

struct KillOtherOnContact {
    std::vector<KRTag> otherTags;
    KR_FIELDS(otherTags);
};

}  // namespace game
