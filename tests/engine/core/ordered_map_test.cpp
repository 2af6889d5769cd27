/*
 * Checks that the ordered map and set keep the order of insertion, and that bad keys and indexes
 * throw.
 */
#include "engine/core/ordered_map.h"

#include <gmock/gmock.h>

#include "engine/core/list.h"
#include "engine/core/ordered_set.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(OrderedMap, KeepsInsertionOrderThroughRemovalsAndReplacements) {
    OrderedMap<int, int> map;
    for (int key = 100; key > 0; --key) map.Add(key, -key);
    // Leaves 100, 2 and 1 in that order. Setting 100 again keeps its place, while 50 was removed
    // and so joins at the end.
    for (int key = 3; key < 100; ++key) map.Remove(key);
    map[100] = 5;
    map[50] = 6;
    EXPECT_THAT(map.Keys(), ElementsAre(100, 2, 1, 50));
    EXPECT_EQ(map.At(100), 5);
    EXPECT_EQ(map.At(1), -1);
    EXPECT_THROW(map.Add(2, 0), Error);
    EXPECT_THROW(map.At(3), Error);
}

TEST(OrderedSet, KeepsInsertionOrderAndRefusesRepeats) {
    OrderedSet<std::string> set;
    for (const char* word : {"c", "a", "b", "a"}) set.Add(word);
    set.Remove("c");
    // Add tells whether the word was new: c was removed, so it counts as new and goes last.
    EXPECT_TRUE(set.Add("c"));
    EXPECT_THAT(std::vector(set.begin(), set.end()), ElementsAre("a", "b", "c"));
}

TEST(List, ABadIndexThrows) {
    const std::vector<int> list{1};
    EXPECT_THROW(At(list, 1), Error);
    EXPECT_THROW(At(list, -1), Error);
}

}  // namespace
}  // namespace engine
