#pragma once

#include <string>

#include "engine/core/date_time.h"
#include "engine/core/ordered_map.h"
#include "game/services/core/saved.h"
#include "game/services/core/views_service.h"
#include "korvane/core/service.h"
#include "korvane/tags/tag.h"

namespace game {

/// Countdowns, which go on while the game is closed, and the daily reset.
///
/// The game keeps a present of its own, in UTC: every wait between two readings of the clock adds to it, and a clock
/// set back adds nothing, so that it never goes back. It is the clock's own moment until the clock is set back, and
/// then runs ahead of it by that much. Countdowns count on it, so that no change of the clock or of summer time makes
/// one longer again; only the daily reset goes by the clock's local midnight, and only a day later than every day that
/// has had one brings another.
class TimeService final : public IKRService, public IKRInitializable, public IKRApplicationPause {
public:
    ~TimeService() override;

    bool IsInitialized() const override { return _isInitialized; }

    /// The game's present, as local time.
    DateTime GetLatestNow() const;
    /// From the game's present until that local time; negative once it has passed.
    TimeSpan GetTimeUntil(DateTime local) const;

    /// For the whole run: whether it is the first on a later day than every day that had a reset. The very first is
    /// not.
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
        DateTime StartTime;  ///< On the game's present.
        int Seconds = 0;
        /// Only in saves from before the game kept a present of its own: where a clock set back had moved StartTime.
        DateTime LatestStartTime;
        KR_FIELDS(StartTime, Seconds, LatestStartTime);
    };
    struct Reading {
        DateTime Now;    ///< The game's present, in UTC.
        DateTime Clock;  ///< What the clock showed then, in UTC.
        KR_FIELDS(Now, Clock);
    };

    void Init() override;
    void Pause(bool state) override;
    /// Moves the game's present on by the time since the last reading. A clock set back is saved at once.
    DateTime Read() const;
    void KeepPresent() const;
    void LoadPresent();
    void CheckNewDay();

    KRInject<ISaveService> _saves{*this};
    KRInject<ViewsService> _views{*this};

    Saved<OrderedMap<KRTag, Countdown>> _timers{"Timers"};
    mutable Saved<Reading> _saved{"GameTime"};
    mutable Reading _present;  ///< Ahead of the saved one, which is written at pause, exit and every countdown set.
    Saved<DateTime> _lastResetDay{"LastDailyReset"};
    Saved<DateTime> _latestResetDay{"LatestDailyReset"};
    bool _dayUpdated = false;
    bool _isInitialized = false;
};

/// "01:15" for 75.
std::string FormatTimeToMinutesAndSeconds(int seconds);

}  // namespace game
