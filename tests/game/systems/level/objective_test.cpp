/*
 * Checks how a mission counts its items, what a new start resets and which keys are kept.
 * Deliveries and keys go in as request entities that are worked off when frames run, so several
 * can fall into one frame. Progress is recorded as pairs of the count so far and the total.
 */
#include "game/ids/levels.h"
#include "game/ids/tags.h"
#include "game/model/levels/alarm.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/level_items.h"
#include "game/systems/mission_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

class ObjectiveTest : public MissionTest {
protected:
    static void Deliver(int items) { GetWorld().NewEntity().Add<MissionItemCollectRequest>().Value = items; }
    void PlaceItem() { Place(R"("_MissionItem": {}, "_Pickup": {"Value": 1}, "_Spawned": {})"); }
};

TEST_F(ObjectiveTest, CountsWhatWasThereAtTheStartAndCompletesOnce) {
    const Progress& progress = ProgressOf(KREvents::Game__MissionItemChanged);
    const int& completions = Times(KREvents::Game__MissionItemsCompleted);
    PlaceItem();
    PlaceItem();
    Send(KREvents::Game__StartMission);
    // Placed after the start, so it does not raise the total of 2.
    PlaceItem();

    Deliver(1);
    RunFrames();
    EXPECT_EQ(completions, 0);
    Deliver(2);
    Deliver(1);
    RunFrames(2);
    // The counts go 0, 1, 3: the delivery of 2 overshoots the total and is not cut down to it. The
    // last delivery comes after completion and leaves no fourth entry.
    EXPECT_THAT(progress, ElementsAre(Pair(0, 2), Pair(1, 2), Pair(3, 2)));
    EXPECT_EQ(completions, 1);
}

TEST_F(ObjectiveTest, AStartForgetsTheMissionBefore) {
    SelectLevel("Bomb Tutorial");
    Send(KREvents::Game__StartMission);
    EXPECT_TRUE(The<LevelController>().Has<AlarmTimer>());
    Deliver(1);
    GetWorld().Create(MissionWinRequest{});
    RunFrames();
    ASSERT_TRUE(Levels().IsLevelCompleted());

    SelectLevel("Tutorial");
    Send(KREvents::Game__StartMission);
    // Both levels use the same controller entity, so the start has to take off what the bomb level
    // put on.
    EXPECT_FALSE(The<LevelController>().Has<AlarmTimer>());
    EXPECT_TRUE(The<LevelController>().Has<DropDisable>());
    EXPECT_FALSE(The<MissionItemController>().Has<MissionItemCompleted>());
    EXPECT_FALSE(Levels().IsLevelCompleted());
    // Asked without a name, the answer is for the selected level; the finished one keeps its own
    // mark.
    EXPECT_TRUE(Levels().IsLevelCompleted(KRLevels::Bomb_Tutorial));
}

TEST_F(ObjectiveTest, KeysAreKeptByTheirFirstTagUntilTheLevelEnds) {
    Send(KREvents::Game__StartMission);
    const Entity gone = Place(R"("_TagRef": {"tags": ["Audio/Win"]})");
    for (Entity key :
         {Place(R"("_TagRef": {"tags": ["Items/Cash", "Audio/Lose"]})"), Place(R"("_TagRef": {})"), gone}) {
        GetWorld().NewEntity().Add<CollectLevelItemRequest>().TargetPackedEntity = key.Pack();
    }
    // Destroyed after its request was made but before a frame handles it, so the packed reference
    // leads nowhere and no tag is kept. The key without tags adds nothing either.
    gone.Destroy();
    RunFrames();
    const auto& keys = The<CollectedItemsData>().Get<CollectedItemsData>().Items;
    EXPECT_THAT(std::vector(keys.begin(), keys.end()), ElementsAre(KRTags::Items__Cash));

    Send(KREvents::Game__FinishLevel);
    EXPECT_EQ(CountOf<CollectedItemsData>(), 0);
}

}  // namespace
}  // namespace game
