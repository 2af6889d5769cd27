/*
 * Checks how FrameTimes looks up percentiles, first empty and then with five samples.
 */
#include "playtest/frame_times.h"

#include <gmock/gmock.h>

namespace playtest {
namespace {

TEST(FrameTimesTest, GivesTheFrameAtThePercentsRankToTheMicrosecond) {
    FrameTimes times;
    EXPECT_EQ(times.Percentile(50), 0);
    for (double milliseconds : {0.2504, 0.1, 3.0, 0.05, 250.0}) times.Add(milliseconds);
    EXPECT_DOUBLE_EQ(times.Percentile(0), 0.05);
    // Half of five samples is 2.5, cut to zero-based place 2 in sorted order, where 0.2504 reads
    // as 0.25; 60 percent gives place 3.
    EXPECT_DOUBLE_EQ(times.Percentile(50), 0.25);
    EXPECT_DOUBLE_EQ(times.Percentile(60), 3.0);
    EXPECT_DOUBLE_EQ(times.Percentile(99), 100.0);  // The slowest frame is counted, at the ceiling.
    EXPECT_DOUBLE_EQ(times.Percentile(100), 100.0);
}

}  // namespace
}  // namespace playtest
