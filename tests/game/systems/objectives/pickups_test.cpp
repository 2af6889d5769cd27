/*
 * Drops items, enemies and loot cases near a deployed player and checks what reaches the temporary
 * loot, which labels appear and what state an item has when its pool hands it out again. The
 * player is mostly set down on a spot and left there, because a pickup can need a stay of some
 * length. Amounts are read from the field before they are collected and compared with the loot
 * afterwards.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/ids/prefabs.h"
#include "game/ids/stuffs.h"
#include "game/model/abilities/passives.h"
#include "game/model/effects/labels.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/level_items.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/parameters/parameters.h"
#include "game/model/spawning/drops.h"
#include "game/services/meta/loot_box_service.h"
#include "game/systems/objectives/loot_test.h"
#include "korvane/core/extensions.h"

namespace game {
namespace {

class PickupsTest : public LootTest {
protected:
    static constexpr Vec3 kSpot{10, 0, 10};

    PickupsTest() {
        Deploy();
        Send(KREvents::Game__StartMission);
    }

    /// Out of the player's sight and reach.
    Entity FarEnemy() {
        const Entity enemy = Drop(KRPrefabs::Enemies__Melee_01, -kAway);
        RunFrames(2);
        return enemy;
    }

    /// Walks over everything that lies about.
    void Sweep() {
        // The count is taken once and bounds the loop, so a pickup that cannot be collected costs
        // one turn and does not hang the test. One stop can collect several, which is why the
        // lookup may come back empty.
        for (int left = CountOf<Collectable, Spawned>(); left > 0; --left) {
            if (const auto pickup = All<Collectable, Spawned>().First()) StandAt(Flat(PositionOf(*pickup)), 1.5f);
        }
    }
};

TEST_F(PickupsTest, TheLootHoldsWhatEnemiesDroppedAndThePlayerPickedUp) {
    const Entity armourer = FarEnemy();
    armourer.Set(ManualStuffDrop{{}, false, {}, KRStuffs::Weapons__Shotgun, Rarity::Epic});
    armourer.Add<ManualLootBoxDrop>();
    const Entity engineer = FarEnemy();
    engineer.Set(ManualStuffDrop{{}, true, KRTags::Blueprints__Boots, {}, {}});
    // Disabling drops for the level leaves the manual ones alone: the shotgun and the blueprint
    // still appear below.
    The<LevelController>().GetOrAdd<DropDisable>();
    const int bounty = armourer.Get<AddItemOnDie>().Value + engineer.Get<AddItemOnDie>().Value;
    Kill(armourer);
    Kill(engineer);
    RunSeconds(0.3f);
    EXPECT_EQ((The<StuffGraphicData, Spawned>().Get<TextRef>().Value->GetText()), "Shotgun");
    // Read while the blueprint still lies on the field, since the sweep takes it away.
    const int blueprints = The<BlueprintGraphicData, Spawned>().Get<Cost>().Value;

    Sweep();
    EXPECT_EQ(Cash(), bounty);
    EXPECT_EQ(Loot().GetAllStuffs().GetOr({KRStuffs::Weapons__Shotgun, Rarity::Epic}, 0), 1);
    EXPECT_EQ(Loot().GetCount(KRTags::Blueprints__Boots), blueprints);
    EXPECT_EQ(Loot().GetLootBoxCount(KRTags::LootBox__Game), 1);
    EXPECT_EQ(Get<LootBoxService>().GetLootBoxCount(KRTags::LootBox__Game), 1);
    EXPECT_EQ(Get<LootBoxService>().GetLootBoxInLevel(), 1);
}

TEST_F(PickupsTest, CashGetsATruncatedBonusAndAVisibleLabelAtEveryUse) {
    ThePlayer().GetOrAdd<IncreaseCashRewardAbilityData>().multiplier = 20;
    // The bonus of 20 percent is cut to whole cash: 4 gives 4.8 and pays 4, 5 pays 6, 7 gives 8.4
    // and pays 8. Together that is the 18 checked at the end.
    for (const auto& [value, label] : {std::pair{4, "+4"}, {5, "+6"}, {7, "+8"}}) {
        Drop(KRPrefabs::Items__Cash, kZero).Get<Cost>().Value = value;
        RunSeconds(0.2f);
        const auto& shown = The<LabelUI, Spawned>().Get<LabelUI>();
        EXPECT_EQ(shown.text->GetText(), label);
        // The product is 1 when text and icon are both fully opaque, so one faded part is enough
        // to fail.
        EXPECT_EQ(shown.text->Alpha() * shown.image->GetColor().a, 1);
        RunSeconds(1.5f);
    }
    EXPECT_EQ(Cash(), 18);
    EXPECT_EQ((CountOf<Pickup, Spawned>()), 0);
}

TEST_F(PickupsTest, ABountysLabelIsVisibleThoughItsObjectHasFadedBefore) {
    // This cash lies at the player's feet and uses up a label: it has shown and faded before the
    // enemy dies, so the bounty does not get a fresh one.
    Drop(KRPrefabs::Items__Cash, kZero);
    RunSeconds(1.5f);
    const Entity enemy = Drop(KRPrefabs::Enemies__Melee_01, kSpot);
    RunFrames(2);
    Kill(enemy);
    RunSeconds(0.2f);
    const std::string bounty = fmt::format("+{}", enemy.Get<AddItemOnDie>().Value);
    // Other labels may be in play too, so they are filtered by text, and exactly one has to carry
    // the bounty.
    int shown = 0;
    for (Entity label : All<LabelUI, Spawned>()) {
        const auto& [text, icon] = label.Get<LabelUI>();
        if (text->GetText() != bounty) continue;
        ++shown;
        EXPECT_EQ(text->Alpha() * icon->GetColor().a, 1);
    }
    EXPECT_EQ(shown, 1);
}

TEST_F(PickupsTest, AMedicineChestWaitsUntilSomebodyIsHurtAndComesBackFromItsPoolIdle) {
    const Entity unwanted = Drop(KRPrefabs::Items__Medicine_Chest, kZero);
    RunSeconds(1);
    EXPECT_FALSE(unwanted.Has<Pickupped>());
    unwanted.Add<DestroySelfRequest>();
    RunFrames(4);

    const Entity chest = Drop(KRPrefabs::Items__Medicine_Chest, kZero);
    // The rest is about a reused chest, so the pool must hand out the same entity; a fresh one
    // would prove nothing.
    ASSERT_EQ(chest.Pack(), unwanted.Pack());
    RunSeconds(1);
    ThePlayer().GetOrAdd<HealModifierAbilityData>().Coefficient = 10;
    auto& health = ThePlayer().Get<Health>();
    // Being hurt is what sets the waiting chest off. With a maximum of 100 the expected health is
    // 1 + 40 = 41, give or take 1.
    health.value = 1;
    RunFrames(2);
    EXPECT_NEAR(health.value, 1 + health.maxValue * 0.4f, 1);
}

TEST_F(PickupsTest, APickupReleasedWithItsCountdownPausedComesBackFromItsPoolIdle) {
    const Entity paused = Drop(KRPrefabs::Items__Cash, kSpot);
    // With this component the countdown is paused when the player walks off, about one second into
    // its two, and the item is released in that state.
    paused.Add<SaveProgress>();
    paused.Get<Pickup>().Time = 2;
    StandAt(kSpot, 1);
    StandAt(kAway, 0.5f);
    ASSERT_TRUE(paused.Get<TrackablePickupTimer>().IsPaused);
    paused.Add<DestroySelfRequest>();
    RunFrames(2);

    const Entity cash = Drop(KRPrefabs::Items__Cash, kSpot);
    ASSERT_EQ(cash.Pack(), paused.Pack());
    // The whole countdown ends somewhere between 1.5 and 2.5 seconds. Had the second of the
    // earlier visit carried over, this stay would already have paid out.
    StandAt(kSpot, 1.5f);
    EXPECT_EQ(Cash(), 0) << "a new countdown takes the whole time";
    RunSeconds(1);
    EXPECT_EQ(Cash(), cash.Get<Cost>().Value);
}

TEST_F(PickupsTest, AKeyIsRememberedAndShownOnThePlayer) {
    Drop(KRPrefabs::Items__Key_Card, kSpot);
    StandAt(kSpot, 1);
    EXPECT_TRUE(The<CollectedItemsData>().Get<CollectedItemsData>().Items.Contains(KRTags::Items__KeyCard));
    EXPECT_TRUE(ObjectOf(ThePlayer()).FindDescendant("KeyCard")->IsActive());
    EXPECT_FALSE(ObjectOf(ThePlayer()).FindDescendant("PrisonKey")->IsActive());
}

TEST_F(PickupsTest, AFlightEndsThoughItTakesNoTimeOrLosesItsTarget) {
    // A flight of no length has to finish without a usable duration to divide by. One of 100
    // seconds can end within these few frames just because its target is destroyed.
    for (const float seconds : {0.0f, 100.0f}) {
        SceneObject& target = PlaceObject("{}");
        const Entity cash = Drop(KRPrefabs::Items__Cash, kAway);
        auto& flight = cash.Add<StackMove>();
        flight.DestroyOnComplete = true;
        flight.TargetPoint = target;
        flight.MaxTimer = seconds;
        RunFrames(2);
        target.Destroy();
        RunFrames(2);
        EXPECT_FALSE(cash.Has<Spawned>()) << seconds;
    }

    // Without DestroyOnComplete the load stays in play after landing, as a child of its target and
    // at the target scale.
    SceneObject& hands = PlaceObject(R"({"position": [-30, 0, -20]})");
    const Entity load = Drop(KRPrefabs::Items__Cash, kAway);
    auto& flight = load.Add<StackMove>();
    flight.TargetPoint = hands;
    flight.TargetScale = kOne;
    RunFrames();
    EXPECT_TRUE(ObjectOf(load).IsWithin(hands));
    EXPECT_EQ(ObjectOf(load).LocalScale(), kOne);
}

TEST_F(PickupsTest, ALootCaseThrowsOnceAndProtectsItsFirstSeven) {
    const Entity lootCase = EntityOf(Set("zones/large_loot_case", kSpot));
    StandAt(kSpot - kForward * 3.0f, 0);
    RunUntil([&] { return lootCase.Has<Spawned>(); });
    // The worth is summed before the sweep and must equal the cash afterwards, so a second throw
    // during the sweep would show. Blueprints are left out because they do not pay cash.
    int worth = 0, shielded = 0;
    for (Entity cash : All<TemporaryItem, Spawned>()) {
        if (cash.Has<BlueprintGraphicData>()) continue;
        worth += cash.Get<Cost>().Value;
        shielded += cash.Has<IgnorePickUpTimer>();
    }
    EXPECT_EQ(shielded, 7);
    Sweep();
    EXPECT_EQ(Cash(), worth);
}

TEST_F(PickupsTest, AThrowerBelowTheGroundLandsItsContentOnIt) {
    // The thrower lies 5 below the ground. Its single cash takes 0.2 seconds to land, at height 0
    // and the full 3 from the thrower, so the radius is here the exact distance and not an upper
    // limit.
    Place(R"("_Spawned": {}, "_AutoDestroy": {}, "_SpawnOnDestroy": {"spawnData": {
        "prefabs": ["Items/Cash"], "spawnRadius": 3, "withAnim": true, "animData": {"duration": 0.2}}})",
          WithY(kAway, -5));
    RunSeconds(0.5f);
    const Vec3 landing = PositionOf(The<Pickup, Spawned>());
    EXPECT_NEAR(landing.y, 0, 1e-3f);
    EXPECT_NEAR(DistanceXZ(landing, kAway), 3, 1e-3f);
}

TEST_F(PickupsTest, ADropZoneSpeedsUpWhileThePlayerStandsInIt) {
    const Entity zone = EntityOf(PlaceObject(R"({"extends": "templates/zones/zone", "with": {"seconds": 0},
        "components": {"_DropZone": {"dropTarget": ".", "delayBetweenDrop": 0.2}}})"));
    // A reference, so the later checks read the live counter. At a steady 0.2 seconds two seconds
    // hold about 10 throws; more than 12 means that the delay shrinks. Stepping out sets the
    // counter back to 0.
    const int& throws = zone.Get<DropZone>().step;
    RunSeconds(2);
    EXPECT_GT(throws, 12);
    StandAt(kAway, 0.2f);
    EXPECT_EQ(throws, 0);
}

}  // namespace
}  // namespace game
