#include "engine/device/clock.h"

#include <cmath>
#include <ctime>

namespace engine {
namespace {

DateTime Epoch() {
    static const DateTime epoch(1970, 1, 1);
    return epoch;
}

TimeSpan ReadSystemClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return TimeSpan::FromMicroseconds(time.tv_sec * 1'000'000 + time.tv_nsec / 1000);
}

/// Goes on while the machine sleeps, and cannot be set.
TimeSpan Uptime() { return ReadSystemClock(CLOCK_BOOTTIME); }

DateTime SystemUtc() { return Epoch() + ReadSystemClock(CLOCK_REALTIME); }

/// The whole seconds from the epoch to the moment, rounded down.
std::time_t SecondsSinceEpoch(DateTime moment) {
    return static_cast<std::time_t>(std::floor((moment - Epoch()).TotalSeconds()));
}

}  // namespace

Clock::Clock(std::optional<DateTime> start)
    : _followsSystem(!start),
      _start(start ? *start : ToLocal(SystemUtc())),
      _startUtc(start ? ToUtc(*start) : SystemUtc()),
      _uptimeAtStart(Uptime()) {}

DateTime Clock::Now() const { return ToLocal(UtcNow()); }

DateTime Clock::UtcNow() const {
    return (_followsSystem ? SystemUtc() : _startUtc.AddSeconds(_advancedSeconds)) + _adjustment;
}

DateTime Clock::SteadyNow() const {
    return _followsSystem ? _start + (Uptime() - _uptimeAtStart) : _start.AddSeconds(_advancedSeconds);
}

void Clock::Advance(double seconds) { _advancedSeconds += seconds; }

void Clock::Set(DateTime moment) { Shift(ToUtc(moment) - UtcNow()); }

DateTime Clock::ToLocal(DateTime utc) {
    const std::time_t seconds = SecondsSinceEpoch(utc);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return utc;
    return utc + TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime Clock::ToUtc(DateTime local) {
    // The local time's fields, read as if they were UTC, and then given to the time zone.
    const std::time_t asIfUtc = SecondsSinceEpoch(local);
    std::tm fields{};
    if (!gmtime_r(&asIfUtc, &fields)) return local;
    fields.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&fields);
    if (seconds == -1) return local;
    return local + TimeSpan::FromSeconds(static_cast<double>(seconds - asIfUtc));
}

}  // namespace engine
