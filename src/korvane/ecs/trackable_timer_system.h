/*
 * Takes time off each countdown that is not paused, reports those with a tag to the registry, and
 * removes a countdown from both registry and entity once it has run out or been cancelled.
 */
#pragma once

#include "engine/core/type_name.h"
#include "korvane/ecs/system.h"
#include "korvane/ecs/trackable_timer.h"

namespace korvane {

/// Counts every `T` down, mirrors it into the registry, and deletes it when it runs out or is cancelled.
template <std::derived_from<ITrackableTimer> T>
class TrackableTimerSystem final : public KRECSSystem {
    Filter<With<T>> _carriers{*this};
    KRInject<IKRTimerRegistry> _registry{*this};

    std::string Name() const override { return "TrackableTimerHere<" + TypeName<T>() + '>'; }
    bool OnlyWalksItsFilters() const override { return true; }

    void Tick() override {
        for (const Entity carrier : _carriers) {
            T& timer = carrier.Get<T>();
            if (!timer.IsPaused) Advance(timer, carrier.Pack());
            // Tested for paused timers too, so cancelling one removes it in the next pass. With
            // 0.01 left and a frame of 0.02, the registry is first told -0.01, then gets
            // DeleteTimer.
            if (timer.RemainingTime > 0 && !timer.IsCanceled) continue;
            if (timer.TimerTag.IsSet()) _registry->DeleteTimer(timer.TimerTag, carrier.Pack());
            carrier.Delete<T>();
        }
    }

    void Advance(ITrackableTimer& timer, PackedEntity carrier) const {
        timer.RemainingTime -= Time::Delta();
        if (timer.TimerTag.IsSet())
            _registry->UpdateTimer(timer.TimerTag, carrier, timer.StartTime, timer.RemainingTime);
    }
};

}  // namespace korvane
