/*
 * Claims reward offers and checks what each one changes: wallet, speed, gear, health or loot
 * boxes. A claim has two steps, selecting the offer in the reward service and then sending the
 * event that grants it. Values are read before the claim, so that the tests compare differences
 * and not fixed amounts. The last test claims nothing and watches the countdown of a supply box.
 */
#include "engine/ui/text.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/effects/labels.h"
#include "game/model/parameters/parameters.h"
#include "game/model/rewards/bubbles.h"
#include "game/model/rewards/placements.h"
#include "game/model/spawning/spawn_points.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/bonus_stuff_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/reward_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/systems/field_test.h"

namespace game {
namespace {

class RewardOffersTest : public FieldTest {
protected:
    // The event does not name an offer, so the selection has to come first; otherwise the event
    // would act on whatever was selected before.
    void Claim(const KRTag& offer) {
        Get<RewardService>().SelectOffer(offer);
        Send(KREvents::UI__OfferClaimed);
    }

    static float SpeedOf(Entity unit) { return unit.Get<MoveSpeed>().value; }
};

TEST_F(RewardOffersTest, ExtraCashGoesToTheWalletAndSendsOnlyIdlePointsWaiting) {
    LoadYard();
    const Entity idle = Place(R"("_CashCaseSpawnPoints": {"Prefab": "RewardPlacements/Cash_Case", "Points": ["."]})");
    const Entity waiting =
        Place(R"("_CashCaseSpawnPoints": {"Prefab": "RewardPlacements/Cash_Case", "Points": ["."]})");
    // The long timer keeps this point from placing a case, so the one placement found below
    // belongs to the idle point.
    waiting.Add<SpawnDelayTimer>().Timer = 500;
    RunFrames();
    const Entity placement = The<RewardPlacement, Spawned>();
    auto& wallet = Get<IItemService<int>>();
    const int cash = wallet.Get(KRTags::Items__Cash);

    Claim(KRTags::Rewards__ExtraCash);
    EXPECT_EQ(wallet.Get(KRTags::Items__Cash), cash + Get<RewardService>().GetCurrentExtraCashValue());
    // The claim starts a delay on the idle point. The other one keeps its own: still above 400 of
    // its 500 seconds, it was not set anew.
    EXPECT_GT(idle.Get<SpawnDelayTimer>().Timer, 0);
    EXPECT_GT(waiting.Get<SpawnDelayTimer>().Timer, 400);
    RunFrames(2);
    EXPECT_FALSE(placement.Has<Spawned>());
    EXPECT_EQ((CountOf<CashCase, Spawned>()), 0);  // until the respawn delay is over
}

TEST_F(RewardOffersTest, TheDrinkOutlastsARebuildOfTheParametersAndLeavesTheBaseSpeed) {
    const Entity player = Deploy();
    // Taken before the drink, as the base for both the boosted speed and the speed after the
    // level.
    const float base = SpeedOf(player);
    Send(KREvents::Game__StartWaves);
    Claim(KRTags::Rewards__Energy_Drink);
    RunUntil([&] { return player.Has<EnergyDrinkBonus>(); }, 3);
    const float boosted = base * Get<RewardService>().GetSpeedIncreaseCoefficient();
    EXPECT_FLOAT_EQ(SpeedOf(player), boosted);

    // This event rebuilds the parameters. The boost must be in the result exactly once: a base of
    // 5 and a coefficient of 1.5 give 7.5, neither 5 nor 11.25.
    Send(KREvents::Game__BonusStuffChanged);
    RunFrames();
    EXPECT_FLOAT_EQ(SpeedOf(player), boosted);

    Send(KREvents::Game__FinishLevel);  // the level's end undoes the drink
    RunFrames();
    EXPECT_FALSE(player.Has<EnergyDrinkBonus>());
    EXPECT_FLOAT_EQ(SpeedOf(player), base);
}

TEST_F(RewardOffersTest, TheStuffChestGrantsTheLeftoversOnce) {
    LoadYard();
    auto& gear = Get<KRStuffService>();
    const KRTag blueprint = gear.GetAllBlueprints().front();
    const int blueprints = Get<IItemService<int>>().Get(blueprint);
    // The second claim finds no leftovers, so the wallet grows by 3 and not by 6.
    gear.AddTempBlueprint(blueprint, 3);
    Claim(KRTags::Rewards__StuffChest);
    Claim(KRTags::Rewards__StuffChest);
    EXPECT_EQ(Get<IItemService<int>>().Get(blueprint), blueprints + 3);
    EXPECT_FALSE(gear.ExistTempStuff());
}

TEST_F(RewardOffersTest, TheGoldWeaponTheHealAndTheBoxEachTakeEffect) {
    const Entity player = Deploy();
    Send(KREvents::Game__StartWaves);
    auto& bonus = Get<KRBonusStuffService>();
    const KRStuff gold = Get<RewardService>().GetGoldWeaponTag();
    Claim(KRTags::Rewards__GoldWeapon);
    EXPECT_EQ(bonus.GetEquipped(bonus.GetStuffGroup(gold)), gold);
    EXPECT_TRUE(The<GoldWeaponRewardProgression>().Get<GoldWeaponRewardProgression>().IsClaimed);

    auto& health = player.Get<Health>();
    // A quarter of the maximum leaves plenty to heal, so full health afterwards can be put down to
    // the claim.
    health.value = health.maxValue / 4;
    Claim(KRTags::Rewards__RecoverHealth);
    RunFrames();
    EXPECT_FLOAT_EQ(health.value, health.maxValue);
    // Unlike the gold weapon, the heal is not recorded as claimed.
    EXPECT_FALSE(The<RecoverHealthRewardProgression>().Get<RecoverHealthRewardProgression>().IsClaimed);

    auto& boxes = Get<LootBoxService>();
    // The box is counted as soon as the event is sent, with no frame in between, and just one is
    // added to those already there.
    const int before = boxes.GetLootBoxCount(KRTags::LootBox__Reward);
    Claim(KRTags::Rewards__Reward_Loot_Box);
    EXPECT_EQ(boxes.GetLootBoxCount(KRTags::LootBox__Reward), before + 1);
}

TEST_F(RewardOffersTest, ASupplyBoxShowsHowLongItsRewardWaitsInPlaceOfItsSign) {
    LoadYard();
    Place(R"("_RewardLootBoxSpawnPoint": {"Prefab": "RewardPlacements/Reward Loot Box"}, "_CanWork": {})");
    RunFrames(2);
    const auto& countdown = The<TimerView>().Get<TimerView>();
    // The sign is the first of the objects that the timer hides while it runs; sign and countdown
    // text are never both active in these checks.
    const SceneObject& sign = *countdown.disableObjectsDuringTimer.at(0);
    EXPECT_TRUE(sign.IsActive());
    EXPECT_FALSE(countdown.text->GetObject().IsActive());

    // An open count of 1 starts the wait. Just the leading digits of the text are compared, since
    // the rest changes as time runs.
    Get<RewardService>().SetOpenCount(KRTags::Rewards__Reward_Loot_Box, 1);
    RunFrames();
    EXPECT_FALSE(sign.IsActive());
    EXPECT_TRUE(countdown.text->GetObject().IsActive());
    EXPECT_THAT(countdown.text->GetText(), testing::StartsWith("14"));
}

}  // namespace
}  // namespace game
