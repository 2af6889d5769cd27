#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "game/services/core/save_service.h"
#include "game/services/core/views_service.h"
#include "korvane/core/service.h"
#include "korvane/tags/tag.h"

namespace game {

/// Countdowns on the wall clock, which go on while the game is closed, and the daily reset.
///
/// A saved time later than the present is taken for a clock that went back: what it began or reached stays, so that
/// setting the clock right again neither shortens a wait nor brings a reset twice.
class TimeService final : public IKRService, public IKRInitializable, public IKRApplicationPause {
public:
    ~TimeService() override;

    bool IsInitialized() const override { return _isInitialized; }

    /// The latest moment that the clock has shown the game, in this run or an earlier one: after a clock that went
    /// back, where it had been until it gets there again.
    DateTime GetLatestNow() const;

    /// For the whole run: whether it is the first on a later day than that of the last reset. The very first is not.
    bool DayUpdated() const { return _dayUpdated; }
    /// Until the next midnight that will bring a reset.
    TimeSpan GetUpdateDayRemainingTime() const;

    void SetTimer(const KRTag& tag, int seconds);
    /// The seconds left: negative once it has run out, and 0 for a tag that has no countdown.
    float GetTimer(const KRTag& tag) const;

    /// "2d 3h 05m 09s", "3h 05m 09s", "05m 09s" or "09s" in the current language. `wrap` gives each part a line.
    std::string GetTimeFormat(float seconds, bool wrap) const;

private:
    struct Countdown {
        DateTime StartTime;
        int Seconds = 0;
        /// After a clock that went back, StartTime is the present of then, and this the start before it, which counts
        /// again once the clock has reached it. The default is before any start.
        DateTime LatestStartTime;
        KR_FIELDS(StartTime, Seconds, LatestStartTime);

        DateTime StartAt(DateTime now) const;
    };

    void Init() override;
    void Pause(bool state) override;
    void SaveLatestNow();
    void RestartFutureTimers();
    void CheckNewDay();

    KRInject<ISaveService> _saves{*this};
    KRInject<ViewsService> _views{*this};

    OrderedMap<KRTag, Countdown> _timers;
    DateTime _latestNow;  ///< As saved.
    DateTime _latestResetDay;
    bool _dayUpdated = false;
    bool _isInitialized = false;
};

/// "01:15" for 75.
std::string FormatTimeToMinutesAndSeconds(int seconds);

}  // namespace game
