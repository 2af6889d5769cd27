/*
 * Converts between calendar dates, their text and a count of microseconds since the start of year
 * 1. The constructor and Parse both go through SinceYearOne, which refuses impossible dates; the
 * one then throws and the other returns nothing. ToString goes the other way, splitting the count
 * into whole days for the calendar and a time of day for the clock.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/error.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

// The chrono calendar counts its days from 1970, so this day is subtracted or added whenever a
// count is converted.
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int kLastYear = 9999;
// Takes every year as a leap year, so it is a little more than the calendar holds. In microseconds
// it still fits 64 bits with ease.
constexpr double kLongestSpan = kLastYear * 366.0 * 24 * 60 * 60;  // seconds

/// The longest text of a moment; a 0 stands for any digit.
constexpr std::string_view kFullForm = "0000-00-00T00:00:00.000000";

bool InRange(int value, int first, int last) { return first <= value && value <= last; }

std::optional<TimeSpan> SinceYearOne(int year, int month, int day, int hour, int minute, int second) {
    const auto date = chrono::year(year) / month / day;
    // The ranges are checked on the plain numbers, since chrono's month and day need not keep a
    // value above 255. The last test refuses dates such as 30 February.
    const bool isDate = InRange(year, 1, kLastYear) && InRange(month, 1, 12) && InRange(day, 1, 31) && date.ok();
    if (!isDate || !InRange(hour, 0, 23) || !InRange(minute, 0, 59) || !InRange(second, 0, 59)) return std::nullopt;

    const chrono::microseconds sum =
        chrono::sys_days(date) - kFirstDay + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return TimeSpan::FromMicroseconds(sum.count());
}

/// Whether the text is the full form, or that form cut off after the day, the minute, the second or a decimal.
bool IsWellFormed(std::string_view text) {
    const auto fits = [](char given, char form) { return form == '0' ? InRange(given, '0', '9') : given == form; };
    // A length of 20 is left out because such a text would end in a bare decimal point.
    const bool endsWell = text.size() == 10 || text.size() == 16 || text.size() == 19 || text.size() > 20;
    return endsWell && std::ranges::equal(text, kFullForm.substr(0, text.size()), fits);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Written as a negation so that NaN, for which every such comparison is false, fails too.
    if (!(std::abs(seconds) <= kLongestSpan)) Fail("{} seconds is not a possible span of time", seconds);
    return TimeSpan(std::llround(seconds * kSecond));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto span = SinceYearOne(year, month, day, hour, minute, second);
    if (!span) Fail("There is no {:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
    _sinceYearOne = *span;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!IsWellFormed(text)) return std::nullopt;

    // The missing end is filled with zeros: "2030-01-31" becomes midnight, and ".25" becomes
    // ".250000", which reads as 250000 microseconds.
    const std::string full = std::string(text).append(kFullForm.substr(text.size()));
    // Cannot throw, as IsWellFormed has made sure that digits stand at these places.
    const auto number = [&](std::size_t start, std::size_t digits) { return std::stoi(full.substr(start, digits)); };
    const auto span =
        SinceYearOne(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
    if (!span) return std::nullopt;
    return DateTime(*span + TimeSpan::FromMicroseconds(number(20, 6)));
}

std::string DateTime::ToString() const {
    // Days() cuts towards zero, so it is asked of the midnight, a whole number of days even before
    // year 1.
    const chrono::year_month_day date = kFirstDay + chrono::days(Date()._sinceYearOne.Days());
    const TimeSpan time = TimeOfDay();
    const std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                         static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                         time.Hours(), time.Minutes(), time.Seconds());
    const auto fraction = time.TotalMicroseconds() % std::micro::den;
    return fraction == 0 ? text : fmt::format("{}.{:06}", text, fraction);
}

TimeSpan DateTime::TimeOfDay() const {
    const chrono::microseconds moment(_sinceYearOne.TotalMicroseconds());
    // Rounds down rather than towards zero, so the result is never negative: one hour before year
    // 1 is 23:00 of the day before.
    return TimeSpan::FromMicroseconds((moment - chrono::floor<chrono::days>(moment)).count());
}

}  // namespace engine
