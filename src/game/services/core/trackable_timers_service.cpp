/*
 * Keeps a list of shared countdown records for each tag, one record per entity. Reports change a
 * record in place, so widgets that hold it see new values without asking again. Removal only drops
 * the service's own share.
 */
#include "game/services/core/trackable_timers_service.h"

#include "engine/core/list.h"

namespace game {

LiveTimer TrackableTimersService::GetTimer(const KRTag& timerTag) const {
    const auto* timers = _timers.Find(timerTag);
    // New records go to the back, so the front is the oldest.
    return timers && !timers->empty() ? timers->front() : nullptr;
}

void TrackableTimersService::UpdateTimer(const KRTag& timerTag, PackedEntity packedEntity, float startTime,
                                         float remainingTime) {
    std::shared_ptr<TimerData> timer = Find(timerTag, packedEntity);
    if (!timer) timer = _timers[timerTag].emplace_back(std::make_shared<TimerData>(TimerData{packedEntity}));
    timer->StartTime = startTime;
    timer->RemainingTime = remainingTime;
    // Raised only on a record's first report, once its times are filled in.
    if (!std::exchange(timer->IsStarted, true)) TimerStarted.Raise(timerTag, timer);
}

void TrackableTimersService::DeleteTimer(const KRTag& timerTag, PackedEntity packedEntity) {
    if (const auto timer = Find(timerTag, packedEntity)) RemoveFirst(_timers.At(timerTag), timer);
    // Raised after the removal, so a listener that looks the timer up no longer finds it.
    TimerRemoved.Raise(timerTag, packedEntity);
}

std::shared_ptr<TimerData> TrackableTimersService::Find(const KRTag& timerTag, PackedEntity packedEntity) const {
    const auto* timers = _timers.Find(timerTag);
    if (!timers) return nullptr;
    const auto* found = FindFirst(*timers, [&](const auto& timer) { return timer->PackedEntity == packedEntity; });
    return found ? *found : nullptr;
}

}  // namespace game
