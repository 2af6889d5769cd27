#include "korvane/korvane_test.h"

namespace korvane {
namespace {

using Mapping = KorvaneTest;

/// Objects made one after another have neighbouring ids, and each keeps its own entry through its neighbours'
/// comings and goings, however far apart the ids of the objects are.
TEST_F(Mapping, EachObjectKeepsItsOwnEntryWhileOthersAreMappedAndLetGo) {
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 600; ++i) objects.push_back(&Build("{}"));
    const auto entityOf = [](int i) { return PackedEntity{i + 1, 7}; };
    for (int i = 0; i < 600; i += 2) KREntityMappingService::AddMapping(*objects[i], entityOf(i));
    KREntityMappingService::AddMapping(*objects[0], entityOf(1000));  // Replaces the entry.
    for (int i = 4; i < 600; i += 4) KREntityMappingService::RemoveMapping(*objects[i]);
    KREntityMappingService::RemoveMapping(*objects[1]);  // Has none.

    for (int i = 1; i < 600; ++i) {
        const auto expected = i % 2 == 0 && i % 4 != 0 ? std::optional(entityOf(i)) : std::nullopt;
        ASSERT_EQ(KREntityMappingService::GetEntityPacked(*objects[i]), expected) << i;
    }
    EXPECT_EQ(KREntityMappingService::GetEntityPacked(*objects[0]), entityOf(1000));

    // A stretch of ids whose every entry went comes back when one is mapped again.
    for (int i = 0; i < 600; ++i) KREntityMappingService::RemoveMapping(*objects[i]);
    KREntityMappingService::AddMapping(*objects[300], entityOf(300));
    EXPECT_EQ(KREntityMappingService::GetEntityPacked(*objects[300]), entityOf(300));
    EXPECT_EQ(KREntityMappingService::GetEntityPacked(*objects[301]), std::nullopt);

    KREntityMappingService::Clean();
    EXPECT_EQ(KREntityMappingService::GetEntityPacked(*objects[300]), std::nullopt);
}

}  // namespace
}  // namespace korvane
