#pragma once

#include <vector>

#include "game/model/definition_marks.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"

namespace game {

/// The level is lost when it runs out. The alarm counts it down itself: it has no timer step.
struct AlarmTimer : IKREcsTimer, ILevelModifyComponent {};

/// The grace between the alarm reaching zero and its expiry. It has no timer step either.
struct FakeAlarmDelay : IKREcsTimer {};

struct PauseAlarmTimer {};
struct StopAlarmTimer {};

struct AlarmExplosionEffects {
    std::vector<Ref<ParticleSystem>> Effects;
    KR_FIELDS(Effects);
};

struct FinalExplosionRequest : IKREcsRequest {};
struct FinalExplosionDelay : IKREcsTimer {};

}  // namespace game
