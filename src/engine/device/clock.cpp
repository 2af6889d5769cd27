#include "engine/device/clock.h"

#include <ctime>

namespace engine {
namespace {

TimeSpan ReadSystemClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return TimeSpan::FromMicroseconds(time.tv_sec * 1'000'000 + time.tv_nsec / 1000);
}

/// Goes on while the machine sleeps, and cannot be set.
TimeSpan Uptime() { return ReadSystemClock(CLOCK_BOOTTIME); }

DateTime SystemLocalTime() {
    const TimeSpan sinceEpoch = ReadSystemClock(CLOCK_REALTIME);
    const auto seconds = static_cast<std::time_t>(sinceEpoch.TotalSeconds());
    std::tm local{};
    localtime_r(&seconds, &local);
    return DateTime(1970, 1, 1) + sinceEpoch + TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

}  // namespace

Clock::Clock(std::optional<DateTime> start)
    : _followsSystem(!start), _start(start ? *start : SystemLocalTime()), _uptimeAtStart(Uptime()) {}

DateTime Clock::Now() const { return (_followsSystem ? SystemLocalTime() : SteadyNow()) + _adjustment; }

DateTime Clock::SteadyNow() const {
    return _followsSystem ? _start + (Uptime() - _uptimeAtStart) : _start.AddSeconds(_advancedSeconds);
}

void Clock::Advance(double seconds) { _advancedSeconds += seconds; }

void Clock::Set(DateTime moment) { _adjustment = _adjustment + (moment - Now()); }

}  // namespace engine
