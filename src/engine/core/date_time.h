#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time, exact to the microsecond. It may be negative.
class TimeSpan {
public:
    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromMicroseconds(std::int64_t microseconds) { return TimeSpan(microseconds); }
    /// These round to the microsecond, and throw on what is not a number or is longer than the calendar.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    /// The parts of "2 days, 23:59:59". Each has the sign of the whole.
    constexpr int Days() const { return static_cast<int>(_microseconds / kDay); }
    constexpr int Hours() const { return static_cast<int>(_microseconds / kHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_microseconds / kMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_microseconds / kSecond % 60); }

    constexpr std::int64_t TotalMicroseconds() const { return _microseconds; }
    constexpr double TotalSeconds() const { return static_cast<double>(_microseconds) / kSecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-_microseconds); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_microseconds + other._microseconds); }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the defaulted comparison's 0 for a null pointer.
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr std::int64_t kSecond = 1'000'000;
    static constexpr std::int64_t kMinute = 60 * kSecond;
    static constexpr std::int64_t kHour = 60 * kMinute;
    static constexpr std::int64_t kDay = 24 * kHour;

    constexpr explicit TimeSpan(std::int64_t microseconds) : _microseconds(microseconds) {}

    std::int64_t _microseconds = 0;
};

/// What a local calendar and wall clock show. It has no time zone, so every day has 24 hours.
/// The default, the start of 1 January of the year 1, is before any other moment.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws unless the calendar and the clock have such a moment. Months and days count from 1.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads "2030-01-31", "2030-01-31T09:00", "2030-01-31T09:00:05" or "2030-01-31T09:00:05.25".
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2030-01-31T09:00:05", with the fraction of a second if there is one. `Parse` gives the same moment back.
    std::string ToString() const;

    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const;

    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }

    constexpr DateTime operator+(TimeSpan span) const { return DateTime(_sinceYearOne + span); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime earlier) const { return _sinceYearOne - earlier._sinceYearOne; }
    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the defaulted comparison's 0 for a null pointer.
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(TimeSpan sinceYearOne) : _sinceYearOne(sinceYearOne) {}

    TimeSpan _sinceYearOne;
};

}  // namespace engine
