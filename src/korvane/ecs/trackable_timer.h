#pragma once

#include "engine/ecs/packed_entity.h"
#include "korvane/tags/tag.h"

namespace korvane {

/// The mark, and all the fields, of a countdown that the player sees.
struct ITrackableTimer {
    KRTag TimerTag;           ///< Without one it counts unseen.
    float StartTime = 0;      ///< Its whole length, in seconds.
    float RemainingTime = 0;  ///< Seconds.
    bool IsPaused = false;
    bool IsCanceled = false;
};

/// Whoever shows the countdowns. The game binds one.
class IKRTimerRegistry {
public:
    virtual ~IKRTimerRegistry() = default;
    /// The last report of a countdown may be below zero.
    virtual void UpdateTimer(const KRTag& timerTag, PackedEntity packedEntity, float startTime,
                             float remainingTime) = 0;
    virtual void DeleteTimer(const KRTag& timerTag, PackedEntity packedEntity) = 0;
};

}  // namespace korvane
