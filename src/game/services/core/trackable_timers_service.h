#pragma once

#include <memory>
#include <vector>
#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "game/ids/namespace.h"
#include "korvane/core/service.h"
#include "korvane/ecs/trackable_timer.h"

namespace game {

struct TimerData {
    engine::PackedEntity PackedEntity;
    float StartTime = 0;      ///< Its whole length, in seconds.
    float RemainingTime = 0;  ///< Seconds.
    bool IsStarted = false;
};

/// Follows its countdown for as long as that runs, and keeps the last values after.
using LiveTimer = std::shared_ptr<const TimerData>;

/// The running countdowns of entities, by timer tag, for the widgets that show them.
class TrackableTimersService final : public IKRService, public IKRTimerRegistry {
public:
    Signal<KRTag, LiveTimer> TimerStarted;
    /// It ran out or was cancelled. Also raised for one that was never reported.
    Signal<KRTag, PackedEntity> TimerRemoved;

    /// The tag's oldest. Both are null when there is none.
    LiveTimer GetTimer(const KRTag& timerTag) const;
    LiveTimer GetTimer(const KRTag& timerTag, PackedEntity packedEntity) const { return Find(timerTag, packedEntity); }

    void UpdateTimer(const KRTag& timerTag, PackedEntity packedEntity, float startTime, float remainingTime) override;
    void DeleteTimer(const KRTag& timerTag, PackedEntity packedEntity) override;

private:
    std::shared_ptr<TimerData> Find(const KRTag& timerTag, PackedEntity packedEntity) const;

    OrderedMap<KRTag, std::vector<std::shared_ptr<TimerData>>> _timers;
};

}  // namespace game
