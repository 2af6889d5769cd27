#pragma once

#include "game/model/waves/waves.h"
#include "game/services/core/trackable_timers_service.h"

namespace game {

inline void StartWaveTimer(Entity carrier, const KRTag& timerTag, float seconds) {
    carrier.Add(TrackableWaveTimer{{.TimerTag = timerTag, .StartTime = seconds, .RemainingTime = seconds}});
}

/// Takes its countdown out of the registry too, where it would otherwise hide every later one of its tag.
inline void DestroyProgression(Entity progression, TrackableTimersService& registry) {
    if (const auto* timer = progression.TryGet<TrackableWaveTimer>()) {
        registry.DeleteTimer(timer->TimerTag, progression.Pack());
    }
    progression.Destroy();
}

}  // namespace game
