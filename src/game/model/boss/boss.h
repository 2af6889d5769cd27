#pragma once

#include "game/model/definition_marks.h"
#include "korvane/ecs/marks.h"
#include "korvane/tags/tag.h"

namespace game {

/// On the boss and on its spawn point.
struct Boss {};

/// The boss waits for the fight.
struct Idle : IKRPoolRemove {};

struct ActivateBossZone {};
struct ActivateBossRequest : IKREcsRequest {};

/// Plays the boss's entrance.
struct EmergenceBossRequest : IKREcsRequest {};

struct EmergenceSFX {
    KRTag SFXTag;
    float PlayDelay = 0;  ///< Seconds.
    KR_FIELDS(SFXTag, PlayDelay);
};

struct EmergenceVFX {
    KRTag VFXTag;
    KR_FIELDS(VFXTag);
};

struct BossFightProgression {
    KRTag BossTag;
    int CurrentPhaseIndex = 0;
    int MaxPhaseIndex = 0;
};

struct ChangeBossPhaseRequest : IKREcsRequest {
    int increaseIndexCount = 0;  ///< 0 sets up the current phase.
};

// A phase ends when its condition is met.

struct BossActivateCondition : IPhaseConditionComponent {};
struct BossDieCondition : IPhaseConditionComponent {};
struct StuffPickupCondition : IPhaseConditionComponent {};
struct WaveClearCondition : IPhaseConditionComponent {};

struct TargetBossHealthCondition : IPhaseConditionComponent {
    float NeedHealthPercent = 0;  ///< The part of its health that is left, from 0 to 1.
};

}  // namespace game
