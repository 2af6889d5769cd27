#include "engine/device/clock.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Clock, MovesWithTheFramesAndKeepsItsSteadyReadingWhenSet) {
    Clock clock(DateTime(2030, 1, 31, 9));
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
    EXPECT_EQ((clock.SteadyNow() - clock.Now()).Days(), 3);
}

}  // namespace
}  // namespace engine
