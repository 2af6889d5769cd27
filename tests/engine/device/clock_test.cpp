/*
 * Checks a clock that starts at a given time and is moved by Advance, and one that follows the
 * system. Setting either changes Now but not SteadyNow. The last test changes the time zone of the
 * whole process and puts it back at its end.
 */
#include "engine/device/clock.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace engine {
namespace {

TEST(Clock, MovesWithTheFramesAndKeepsItsSteadyReadingWhenSet) {
    Clock clock(DateTime(2030, 1, 31, 9));
    // 1/60 has no exact binary form, so the rounding errors of 3600 steps must not show in the
    // sum.
    for (int frame = 0; frame < 3600; ++frame) clock.Advance(1.0 / 60);
    EXPECT_EQ(clock.Now(), DateTime(2030, 1, 31, 9, 1));

    clock.Set(DateTime(2029, 6, 1));
    clock.Advance(5);
    EXPECT_EQ(clock.Now(), DateTime(2029, 6, 1, 0, 0, 5));
    EXPECT_EQ(clock.SteadyNow(), DateTime(2030, 1, 31, 9, 1, 5));
}

TEST(Clock, ThatFollowsTheSystemIgnoresFrames) {
    Clock clock;
    clock.Advance(TimeSpan::FromDays(10).TotalSeconds());
    clock.Set(clock.Now().AddDays(-3.5));
    // The half day is a margin: the moments that pass between the readings cannot move the whole
    // days off 3.
    EXPECT_EQ((clock.SteadyNow() - clock.Now()).Days(), 3);
}

TEST(Clock, RunsInUtcAndShowsLocalTimeAcrossSummerTime) {
    const char* previous = std::getenv("TZ");
    const std::string zone = previous ? previous : "";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();

    Clock clock(DateTime(2030, 3, 31, 1, 30));
    EXPECT_EQ(clock.UtcNow(), DateTime(2030, 3, 31, 0, 30));
    clock.Advance(3600);
    // The hour from 2:00 to 3:00 does not exist on this day, so 1:30 plus one hour is 3:30.
    EXPECT_EQ(clock.Now(), DateTime(2030, 3, 31, 3, 30));
    clock.Set(DateTime(2030, 10, 27, 12));
    EXPECT_EQ(clock.UtcNow(), DateTime(2030, 10, 27, 11));
    clock.Shift(TimeSpan::FromHours(-12));
    // The shift counts in UTC: 11:00 less 12 hours is 23:00 the day before, when summer time still
    // adds two hours.
    EXPECT_EQ(clock.Now(), DateTime(2030, 10, 27, 1));
    EXPECT_EQ(Clock::ToLocal(DateTime(2030, 7, 1)), DateTime(2030, 7, 1, 2));

    if (previous) {
        setenv("TZ", zone.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
}  // namespace engine
