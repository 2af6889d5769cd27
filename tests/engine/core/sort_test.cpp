/*
 * Checks that StableSort copes with comparers that give no strict order, which std::stable_sort
 * does not allow.
 */
#include "engine/core/sort.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(StableSort, KeepsNearValuesInOrderUnderATolerantComparer) {
    std::vector values{5.0f, 1.4f, 1.0f, 1.2f, 0.0f};
    // 1.4, 1.0 and 1.2 count as equal and keep their order.
    StableSort(values, [](float a, float b) { return std::abs(a - b) < 0.5f ? 0 : (a < b ? -1 : 1); });
    EXPECT_THAT(values, testing::ElementsAre(0.0f, 1.4f, 1.0f, 1.2f, 5.0f));
}

TEST(StableSort, LosesNothingToAComparerThatContradictsItself) {
    std::vector values{3, 1, 2, 5, 4};
    // Says for both orders of a pair that the first belongs after the second.
    StableSort(values, [](int, int) { return true; });
    StableSort(values);
    EXPECT_THAT(values, testing::ElementsAre(1, 2, 3, 4, 5));
}

}  // namespace
}  // namespace engine
