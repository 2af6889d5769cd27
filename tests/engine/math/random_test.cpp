/*
 * Checks the generator at its edges: a pinned first output for a fixed seed, an open unit
 * interval, and integer ranges with and without their upper bound.
 */
#include "engine/math/random.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/error.h"

namespace engine {
namespace {

TEST(Random, SeedsKeepTheirSequences) { EXPECT_EQ(Random(0).Bits(), 0xE220A8397B1DCDAF); }

TEST(Random, ValuesAreSpreadStrictlyInsideTheUnitRange) {
    Random random;
    int low = 0;
    for (int i = 0; i < 10000; ++i) {
        const float value = random.Value();
        ASSERT_TRUE(value > 0 && value < 1);
        low += value < 0.25f;
    }
    // A quarter of 10000 draws is 2500, with a standard deviation of about 43, so 150 leaves room
    // for chance.
    EXPECT_NEAR(low, 2500, 150);
}

TEST(Random, IntegerRangesMindTheirBounds) {
    Random random;
    std::set<int> included, excluded;
    for (int i = 0; i < 100; ++i) {
        included.insert(random.RangeInclusive(-1, 1));
        excluded.insert(random.RangeExclusive(-1, 1));
    }
    EXPECT_THAT(included, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(excluded, testing::ElementsAre(-1, 0));
    EXPECT_EQ(random.RangeInclusive(0, 0), 0);
    // An empty exclusive range yields its bound, whereas reversed bounds throw.
    EXPECT_EQ(random.RangeExclusive(4, 4), 4);
    // This range holds 2^32 values, a count that does not fit in 32 bits.
    EXPECT_NO_THROW(random.RangeInclusive(INT_MIN, INT_MAX));
    EXPECT_THROW(random.RangeInclusive(1, 0), Error);
}

}  // namespace
}  // namespace engine
