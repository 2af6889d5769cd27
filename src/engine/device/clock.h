#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/module.h"

namespace engine {

/// The wall clock. Nothing else reads the system's, so a run can take place at any moment, repeatably.
///
/// It runs in UTC, and shows local time by the process's time zone, so that a clock that the run sets still goes
/// across a change to summer time as the device's does.
class Clock : public Module<Clock> {
public:
    /// With a start, in local time, the clock moves only by `Advance`; without one it follows the system.
    explicit Clock(std::optional<DateTime> start = std::nullopt);

    /// Local time.
    DateTime Now() const;
    DateTime UtcNow() const;

    /// The moment at which the run began plus the time that has really passed, whatever was done to the clock since.
    DateTime SteadyNow() const;

    /// Lets time pass. A clock that follows the system ignores it.
    void Advance(double seconds);

    /// Changes what `Now` shows, as a player who changes the device's time does. The clock runs on from there.
    void Set(DateTime moment);
    /// Moves what the clock shows by that much time, as it passes, whatever the local time does meanwhile.
    void Shift(TimeSpan span) { _adjustment = _adjustment + span; }

    /// By the time zone's rules at that moment. A local time that a change to summer time skips, or that its end
    /// shows twice, gives one of the moments around it.
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);

private:
    bool _followsSystem;
    DateTime _start;
    DateTime _startUtc;
    TimeSpan _uptimeAtStart;
    double _advancedSeconds = 0;  ///< Summed before rounding, so that the frames of a second add up to one.
    TimeSpan _adjustment;
};

}  // namespace engine
