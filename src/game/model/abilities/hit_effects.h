#pragma once

#include <vector>

#include "game/model/definition_marks.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"

namespace game {

// The ability is on the attacker. Its hits put the effect on the victim, whose view shows it.

struct ArsonAbilityData : IKRPoolRemove, IAbilityComponent {
    float Damage = 0;  ///< Per tick.
    float Delay = 0;   ///< Seconds between ticks.
    KR_FIELDS(Damage, Delay);
};

struct ArsonEffect : IKRPoolRemove {
    float Damage = 0;  ///< Per tick.
    float Delay = 0;   ///< Seconds between ticks.
};

struct ArsonEffectDelay : IKREcsTimer {};

struct ArsonEffectView {
    std::vector<Ref<SceneObject>> ViewObjects;
    KR_FIELDS(ViewObjects);
};

struct BleedingAbilityData : IKRPoolRemove, IAbilityComponent {
    float Damage = 0;  ///< Per tick.
    float Delay = 0;   ///< Seconds between ticks.
    KR_FIELDS(Damage, Delay);
};

struct BleedingEffect : IKRPoolRemove {
    float Damage = 0;  ///< Per tick.
    float Delay = 0;   ///< Seconds between ticks.
};

struct BleedingEffectDelay : IKREcsTimer {};

struct BleedingEffectView {
    std::vector<Ref<SceneObject>> ViewObjects;
    KR_FIELDS(ViewObjects);
};

struct SlowdownAbilityData : IKRPoolRemove, IAbilityComponent {
    float SlowCoefficient = 0;  ///< Per cent.
    float Duration = 0;         ///< Seconds.
    KR_FIELDS(SlowCoefficient, Duration);
};

struct StartSlowdownRequest : IKREcsRequest {
    float Coefficient = 0;  ///< A factor on the target's speed.
    float Duration = 0;     ///< Seconds.
};

struct SlowdownEffect : IKRPoolRemove {
    float Coefficient = 0;  ///< A factor on its speed.
};

struct SlowdownEffectTimer : IKREcsTimer {};

struct SlowdownEffectView {
    std::vector<Ref<SceneObject>> ViewObjects;
    KR_FIELDS(ViewObjects);
};

}  // namespace game
