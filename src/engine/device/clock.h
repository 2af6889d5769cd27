#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/module.h"

namespace engine {

/// The local wall clock. Nothing else reads the system's, so a run can take place at any moment, repeatably.
class Clock : public Module<Clock> {
public:
    /// With a start the clock moves only by `Advance`; without one it follows the system.
    explicit Clock(std::optional<DateTime> start = std::nullopt);

    DateTime Now() const;

    /// The moment at which the run began plus the time that has really passed, whatever was done to the clock since.
    DateTime SteadyNow() const;

    /// Lets time pass. A clock that follows the system ignores it.
    void Advance(double seconds);

    /// Changes what `Now` shows, as a player who changes the device's time does. The clock runs on from there.
    void Set(DateTime moment);

private:
    bool _followsSystem;
    DateTime _start;
    TimeSpan _uptimeAtStart;
    double _advancedSeconds = 0;  ///< Summed before rounding, so that the frames of a second add up to one.
    TimeSpan _adjustment;
};

}  // namespace engine
