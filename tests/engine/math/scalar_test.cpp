/*
 * Covers float helpers where rounding, sign or overflow could change the answer, then colour
 * parsing and printing.
 */
#include "engine/math/scalar.h"

#include <gtest/gtest.h>

#include "engine/math/color.h"

namespace engine {
namespace {

TEST(Scalar, RoundsHalvesToEvenAndNeverOverflows) {
    const std::pair<float, int> cases[] = {
        {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {1e20f, INT_MAX}, {-kInfinity, INT_MIN}, {NAN, 0},
    };
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Scalar, StaysInSinglePrecision) {
    // Volatile keeps the products from being folded at compile time. In double precision 2.3f *
    // 100 is just under 230 and would truncate to 229; rounded to float it is 230.
    volatile float factor = 2.3f, percent = 0.01f;
    EXPECT_EQ(TruncateToInt(factor * 100), 230);
    EXPECT_EQ(TruncateToInt(100 * 15 * percent), 15);
}

TEST(Scalar, ApproximatelyIsRelative) {
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Approximately(0, 0));
    EXPECT_FALSE(Approximately(0, 1e-30f));
}

TEST(Scalar, WrapsBelowZeroToo) {
    EXPECT_EQ(Repeat(-1, 4), 3);
    // Adding 360 to so small a negative number rounds to 360 itself, which lies outside the range,
    // hence 0.
    EXPECT_EQ(Repeat(-1e-10f, 360), 0);
    EXPECT_EQ(PingPong(-5, 4), 3);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(DeltaAngle(10, 350), -20);
}

TEST(Color, GoesToHexAndBack) {
    EXPECT_EQ(ToHexWithAlpha(ParseColor("#0aff80").value()), "0AFF80FF");
    EXPECT_EQ(ToHexWithAlpha(ParseColor("#01020304").value()), "01020304");
    // Channels are clamped first, and 0.5 * 255 = 127.5 rounds to 128, which is 80 in hex.
    EXPECT_EQ(ToHex({2, -1, 0.5f}), "FF0080");
    for (const char* bad : {"", "#", "0AFF80F", "#0AFF8", "#0AFF8G", "#-AFF80"}) EXPECT_FALSE(ParseColor(bad)) << bad;
}

}  // namespace
}  // namespace engine
