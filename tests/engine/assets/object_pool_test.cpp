/*
 * Follows a pool with room for one idle item through a log of its callbacks.
 */
#include "engine/assets/object_pool.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(ObjectPool, ReusesItemsAndDestroysThoseBeyondItsSize) {
    std::string log;
    const auto note = [&](char what) { return [&log, what](int item) { log += fmt::format("{}{} ", what, item); }; };
    int made = 0;
    ObjectPool<int> pool({[&] { return ++made; }, note('g'), note('r'), note('d'), true, 1, 1});

    const int first = pool.Get();
    const int second = pool.Get();
    pool.Release(first);
    pool.Release(second);
    EXPECT_THROW(pool.Release(first), Error);
    pool.Release(pool.Get());
    pool.Clear();

    // Releasing 1 fills the pool, so 2 is destroyed; the next Get hands out 1 again, and Clear
    // destroys it.
    EXPECT_EQ(log, "g1 g2 r1 r2 d2 g1 r1 d1 ");
    EXPECT_THROW(ObjectPool<int>({.maxSize = 0}), Error);
}

}  // namespace
}  // namespace engine
