/*
 * Walks bare visitors in and out of zone templates and checks who is admitted, when, and what the
 * zone then does. Time inside is what counts: a visitor is moved by hand, the world runs for a
 * while, and the zone's component with its admitted entities is read. Later tests build on that
 * admission to open a screen, leave a lobby, slide a door or open a loot case. The last one throws
 * an item with no visitor at all.
 */
#include "game/model/objectives/zones.h"
#include "engine/render/renderer.h"
#include "game/ids/tags.h"
#include "game/model/levels/level.h"
#include "game/model/movement/movement.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/pickups.h"
#include "game/services/level/level_stats_service.h"
#include "game/systems/objectives/zone_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A zone that admits nobody lacks the component altogether, so that case gives an empty list. The
// result is a copy and stays valid after the zone changes.
std::vector<PackedEntity> Admitted(Entity zone) {
    const auto* users = zone.TryGet<CanInteract>();
    if (!users) return {};
    return {users->InteractingPackedEntities.begin(), users->InteractingPackedEntities.end()};
}

TEST_F(ZoneTest, APlainZoneAdmitsEachAcceptedEntrantAfterItsOwnWait) {
    const Entity zone = PlaceZone("zone");
    const Entity first = PlaceVisitor();
    const Entity second = PlaceVisitor();
    // The wall stands in the zone for the whole test and must not turn up in any list, as its tag
    // is not accepted.
    Stay(PlaceVisitor("Envir/Wall"), kZero, 0);

    // Both stays together last 1.6 seconds, longer than the wait, but leaving in between starts it
    // over.
    Stay(first, kZero, 0.8f);
    Stay(first, kOutside, 0.5f);
    Stay(first, kZero, 0.8f);
    EXPECT_THAT(Admitted(zone), IsEmpty()) << "leaving forfeits the wait";

    // The first has now stood for 1.3 seconds without a break, the second for 0.5. After another
    // 0.7 the second is at 1.2 and is admitted too, so the waits run separately.
    Stay(second, kZero, 0.5f);
    EXPECT_THAT(Admitted(zone), ElementsAre(first.Pack()));
    RunSeconds(0.7f);
    EXPECT_THAT(Admitted(zone), ElementsAre(first.Pack(), second.Pack()));

    Stay(first, kOutside, 0.1f);
    EXPECT_THAT(Admitted(zone), ElementsAre(second.Pack()));
    Stay(second, kOutside, 0.1f);
    // The component goes with the last admitted visitor, and no timer entity is left behind.
    EXPECT_FALSE(zone.Has<CanInteract>());
    EXPECT_EQ(CountOf<InteractionZoneTimer>(), 0);
}

TEST_F(ZoneTest, AnIgnoredEntrantIsAdmittedOnlyAfterwards) {
    const Entity zone = PlaceZone("zone");
    const Entity visitor = PlaceVisitor();
    visitor.Add<IgnoreInteractTimer>().Timer = 2;
    Stay(visitor, kZero, 1.8f);
    EXPECT_FALSE(zone.Has<CanInteract>());
    // This is only 0.2 seconds after the ignoring ends, less than a plain zone's wait, so the wait
    // has been running meanwhile.
    RunSeconds(0.4f);
    EXPECT_TRUE(zone.Has<CanInteract>());
}

TEST_F(ZoneTest, AStationOpensItsScreenOnceForEachVisit) {
    const int& openings = Times(KREvents::UI__OpenInventory);
    const Entity station =
        PlaceZone("station", R"("_InteractionZoneScreenUI": {"EventToOpenScreen": "UI/OpenInventory"})");
    const SceneObject& ring = *station.Get<ZoneBounceScale>().ViewHolder;
    const auto fill = [&] { return ring.Find("Countdown")->Require<Renderer>().GetFloat(Material::kFillAmount, 2); };
    const Entity visitor = PlaceVisitor();
    RunFrames(3);

    // After 0.4 seconds the ring is about half full and has grown. Leaving early empties it,
    // restores its size and opens nothing.
    Stay(visitor, kZero, 0.4f);
    EXPECT_NEAR(fill(), 0.5f, 0.15f);
    EXPECT_GT(ring.LocalScale().x, 1.1f);
    Stay(visitor, kOutside, 1);
    EXPECT_EQ(fill(), 0);
    EXPECT_EQ(ring.LocalScale(), kOne);
    EXPECT_EQ(openings, 0);

    Stay(visitor, kZero, 3);
    EXPECT_EQ(openings, 1);
    Stay(visitor, kOutside, 0.1f);
    Stay(visitor, kZero, 1);
    EXPECT_EQ(openings, 2);
}

TEST_F(ZoneTest, ATrackableZoneStartsForWhoeverStandsInItOnceItWorks) {
    const int& exits = Times(KREvents::Game__ExitFromLobby);
    // The null takes the component out of the template, so the zone starts out not working.
    const Entity exit = PlaceZone("lobby_exit", R"("_CanWork": null)");
    const Entity visitor = PlaceVisitor();
    Stay(visitor, kZero, 1);
    EXPECT_EQ(exits, 0);
    // The visitor is already inside at this point, so no new entry can start the countdown.
    exit.Add<CanWork>();
    RunSeconds(1);
    EXPECT_EQ(exits, 1) << "standing in a ring that begins to work opens it, with no step out and back";
    EXPECT_THAT(Admitted(exit), ElementsAre(visitor.Pack()));

    RunSeconds(2);
    EXPECT_EQ(exits, 1) << "once for each visit";
    Stay(visitor, kOutside, 0.1f);
    Stay(visitor, kZero, 1);
    EXPECT_EQ(exits, 2);
}

TEST_F(ZoneTest, MovingPausesACountdownThatNeedsStandingStill) {
    const Entity zone = PlaceZone("timed_zone", R"("_InteractOnStay": {})");
    const Entity visitor = PlaceVisitor();
    // The visitor has no movement to set this, so the test itself says when it stands still.
    visitor.Add<IsStay>();
    Stay(visitor, kZero, 0.7f);
    visitor.Delete<IsStay>();
    RunSeconds(2);
    EXPECT_FALSE(zone.Has<CanInteract>());

    visitor.Add<IsStay>();
    // The 0.7 seconds from before the move still count, and this half second completes them.
    RunSeconds(0.5f);
    EXPECT_TRUE(zone.Get<InteractionZone>().IsCompleteInteracted);
}

TEST_F(ZoneTest, ASlidingDoorIsOpenWhileSomebodyIsAdmitted) {
    // With a wait of 0 the door reacts to the entry itself. The leaf needs 0.3 seconds from the
    // zone to x = 5, so half a second covers either way.
    const SceneObject& door = PlaceObject(R"({"extends": "templates/zones/zone", "with": {"seconds": 0},
      "components": {"_SlidingDoor": {"AnimationTime": 0.3, "DoorTransform": "Leaf", "DoorClosePoint": ".", "DoorOpenPoint": "Open"}},
      "children": {"Leaf": {}, "Open": {"position": [5, 0, 0]}}})");
    const Entity visitor = PlaceVisitor();
    Stay(visitor, kZero, 0.5f);
    EXPECT_FLOAT_EQ(door.Find("Leaf")->Position().x, 5);
    Stay(visitor, kOutside, 0.5f);
    EXPECT_FLOAT_EQ(door.Find("Leaf")->Position().x, 0);
}

TEST_F(ZoneTest, ALootCaseOpensAndCountsOnceForTwoVisitors) {
    const Entity lootCase = PlaceZone("medium_loot_case");
    // A stay of 0 seconds puts the first visitor in place without letting time pass, so that both
    // are at the case together for the 3 seconds.
    Stay(PlaceVisitor(), kForward, 0);
    Stay(PlaceVisitor(), -kForward, 3);

    EXPECT_EQ(Get<IKRLevelStatsService>().GetCollectedLootCases().GetOr(KRTags::LootCases__Medium, 0), 1);
    EXPECT_LT(Angle(lootCase.Get<LootCase>().caseLid->LocalRotation(), FromEuler(-20, 0, 0)), 0.5f);
    EXPECT_EQ(lootCase.Get<LootCase>().content->LocalScale(), kZero);
}

TEST_F(ZoneTest, AThrowOfAnItemNeedsNoPlayer) {
    auto& drop = GetWorld().NewEntity().Add<DropRequest>();
    drop.ItemTag = KRTags::Items__Cash;
    drop.TargetPos = kOutside;
    RunFrames();
    EXPECT_TRUE((The<Pickup, Spawned>().Has<IgnorePickUpTimer>()));
}

}  // namespace
}  // namespace game
