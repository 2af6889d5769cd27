/*
 * Takes hostages and bombs through being picked up, carried to the van and paid for, by the player
 * or a comrade. A test sets its objectives first, then calls Start, and uses Fetch and StandAt to
 * move the player about. IsBusy names the owner of a load, IsDragging marks a load being carried
 * and DragTarget marks its carrier, so the tests can tell who holds what and when it is let go.
 */
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/squad/squad.h"
#include "game/systems/objectives/loot_test.h"
#include "korvane/core/extensions.h"

namespace game {
namespace {

class CarryingTest : public LootTest {
protected:
    static constexpr Vec3 kCell{0, 0, 25}, kOtherCell{25, 0, 25}, kSaveZone{20, 0, -10};

    CarryingTest() { Set("objectives/van", kSaveZone); }

    void Start(const std::vector<KRComrade>& deck = {}) {
        Deploy(deck);
        Send(KREvents::Game__StartMission);
    }

    // Stands the player a little short of the load and waits until it is being dragged. It does
    // not say by whom, since a comrade may take the load instead.
    void Fetch(Entity load) {
        StandAt(PositionOf(load) - kForward * 3.5f, 0);
        RunUntil([&] { return load.Has<IsDragging>(); });
    }

    static int Saved() { return The<MissionItemController>().Get<MissionItemController>().CollectedItemsCount; }

    // Armed means that the weapon's object is active and that attacking is not forbidden. The
    // carrier needs a valid current weapon, as value() has nothing to return for an empty handle.
    static bool IsArmed(Entity carrier) {
        const auto weapon = GetWorld().Unpack(carrier.Get<WeaponContainer>().CurrentWeaponPackedEntity);
        return ObjectOf(weapon.value()).IsActive() && !carrier.Has<AttackForbidden>();
    }
};

TEST_F(CarryingTest, ThePlayerAloneCarriesOneLoadAtATimeToTheVan) {
    const Entity hostage = EntityOf(Set("objectives/hostage", kCell));
    const Entity bioBomb = EntityOf(Set("objectives/bio_bomb", kOtherCell));
    // Added up at the start because the entity of a delivered load is destroyed, and its Cost with
    // it.
    const int pay = hostage.Get<Cost>().Value + bioBomb.Get<Cost>().Value;
    Start();
    Fetch(hostage);
    EXPECT_TRUE(ObjectOf(hostage).IsWithin(ObjectOf(ThePlayer())));
    EXPECT_FALSE(IsArmed(ThePlayer()));

    // Three seconds beside the second load with the first in hand must not claim it.
    StandAt(kOtherCell, 3);
    EXPECT_FALSE(bioBomb.Has<IsBusy>());

    StandAt(kSaveZone, 0);
    RunUntil([] { return The<SwatVan>().Get<SwatVan>().IsDoorOpened; });
    RunUntil([&] { return !hostage.IsAlive(); });
    EXPECT_EQ(Saved(), 1);
    EXPECT_TRUE(IsArmed(ThePlayer()));

    Fetch(bioBomb);
    StandAt(kSaveZone, 3);
    EXPECT_EQ(CountOf<MissionItemCompleted>(), 1);
    EXPECT_EQ(Cash(), pay);
}

TEST_F(CarryingTest, AComradeCarriesBeforeThePlayerDoesAndWalksToTheVan) {
    const Entity first = EntityOf(Set("objectives/hostage", kCell));
    const Entity second = EntityOf(Set("objectives/hostage", kOtherCell));
    Start({KRComrades::Rookie});
    const Entity comrade = The<Comrade, Spawned>();
    // The order matters: the comrade is free for the first load, and the second falls to the
    // player because the comrade is then taken.
    Fetch(first);
    Fetch(second);
    EXPECT_EQ(first.Get<IsBusy>().Owner, comrade.Pack());
    EXPECT_EQ(second.Get<IsBusy>().Owner, ThePlayer().Pack());

    StandAt(kSaveZone, 0);
    // Only the player is put at the van. The comrade has to walk there with its load, and loses
    // DragTarget on handing it over.
    RunUntil([&] { return !comrade.Has<DragTarget>(); });
    EXPECT_LE(DistanceXZ(PositionOf(comrade), PositionOf(The<EvacuationZone>())), 7);
    EXPECT_EQ(Saved(), 2);
}

TEST_F(CarryingTest, AFallenComradesLoadCanBeTakenUpAgain) {
    const Entity hostage = EntityOf(Set("objectives/hostage", kCell));
    Start({KRComrades::Rookie});
    Fetch(hostage);
    StandAt(kAway, 0);
    Kill(The<Comrade, Spawned>());
    RunSeconds(6);
    EXPECT_FALSE(hostage.Has<IsBusy>());
    EXPECT_NEAR(PositionOf(hostage).y, 0, 0.3f);

    Fetch(hostage);
    StandAt(kSaveZone, 3);
    EXPECT_EQ(Saved(), 1);
}

TEST_F(CarryingTest, ALoadInFlightDoesNotLeaveWithThePlayersBody) {
    const Entity hostage = EntityOf(Set("objectives/hostage", kCell));
    Start();
    StandAt(kCell - kForward * 4.5f, 0);
    // StackMove is there while the load is on its way to the carrier, before it is dragged. The
    // kill has to fall into that short time.
    RunUntil([&] { return hostage.Has<StackMove>(); });
    Kill(ThePlayer());
    RunSeconds(1);
    Send(KREvents::Game__DespawnPlayer);
    RunFrames(2);
    // A load already attached to the body would have been switched off together with it.
    EXPECT_TRUE(ObjectOf(hostage).IsActiveInHierarchy());

    Deploy();
    StandAt(kAway, 0.2f);
    // The check is in the waiting: Fetch fails the test if the new player cannot take up the load
    // in time.
    Fetch(hostage);
}

TEST_F(CarryingTest, ACarrierWhoseLoadIsGoneIsFreeAgain) {
    const Entity hostage = EntityOf(Set("objectives/hostage", kCell));
    Start();
    Fetch(hostage);
    hostage.Add<DestroySelfRequest>();
    RunFrames(4);
    EXPECT_EQ(CountOf<DragTarget>(), 0);
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_EQ((CountOf<SaveCiviliansZone, CanWork>()), 0);
    EXPECT_TRUE(IsArmed(ThePlayer()));
}

TEST_F(CarryingTest, ACarrierWithoutAWeaponInHandStillShowsThatItHasNone) {
    const Entity hostage = EntityOf(Set("objectives/hostage", kCell));
    Start({KRComrades::Rookie});
    const Entity comrade = The<Comrade, Spawned>();
    // With an empty handle there is no weapon to put away, yet the icon still has to follow the
    // carrying.
    comrade.Get<WeaponContainer>().CurrentWeaponPackedEntity = {};
    const SceneObject& weaponless = *comrade.Get<WeaponlessData>().IconObject;
    Fetch(hostage);
    ASSERT_EQ(hostage.Get<IsBusy>().Owner, comrade.Pack());
    RunFrames();
    EXPECT_TRUE(weaponless.IsActive());

    StandAt(kSaveZone, 0);
    RunUntil([&] { return !comrade.Has<DragTarget>(); });
    RunFrames();
    EXPECT_FALSE(weaponless.IsActive());
}

TEST_F(CarryingTest, WalkingAwayRestartsAHostagesCountdownButOnlyPausesABombs) {
    const Entity hostage = EntityOf(Set("objectives/hostage", kCell));
    const Entity bomb = EntityOf(Set("objectives/bomb", kOtherCell));
    Start();
    // Each objective gets two visits of 0.6 of its time. The hostage begins again at 0 and never
    // gets there, while the bomb keeps its 0.6 and passes 1 on the second visit. Nothing may have
    // been saved when any of the visits begins.
    for (const Entity objective : {hostage, hostage, bomb, bomb}) {
        EXPECT_EQ(Saved(), 0);
        StandAt(PositionOf(objective), objective.Get<Pickup>().Time * 0.6f);
        StandAt(kAway, 4);
    }
    EXPECT_FALSE(hostage.Has<IsBusy>());
    EXPECT_TRUE(bomb.Get<Bomb>().BombGraphicOff->IsActive());

    StandAt(kOtherCell, 5);
    EXPECT_EQ(Saved(), 1);
    // Cash equal to the bomb's cost alone shows that the hostage has brought in nothing.
    EXPECT_EQ(Cash(), bomb.Get<Cost>().Value);
}

}  // namespace
}  // namespace game
