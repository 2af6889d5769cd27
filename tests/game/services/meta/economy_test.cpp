/*
 * Runs the services of the meta game together: gear, comrades, loot boxes, spins, daily tasks, the
 * beginner's path, achievements, offers and products. The fixture's helpers play parts of a day,
 * raising the same bus events that missions raise, and restart between actions so that each result
 * has to come back from the save. The long test strings them into three days, and the others check
 * failing listeners and whether the content can be granted and earned in full.
 */
#include "game/ids/comrades.h"
#include "game/ids/stuffs.h"
#include "game/ids/stuffs_groups.h"
#include "game/model/offers/products_database.h"
#include "game/services/core/event_bus.h"
#include "game/services/meta/achievements_service.h"
#include "game/services/meta/beginners_path_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/daily_tasks_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/meta_test.h"
#include "game/services/meta/offers_service.h"
#include "game/services/meta/product_service.h"
#include "game/services/meta/reward_receivers.h"
#include "game/services/meta/reward_service.h"
#include "game/services/meta/stuff_service.h"
#include "korvane/tags/tags_database.h"

namespace game {
namespace {

/// All of the meta game together, on the real content.
class EconomyTest : public MetaTest {
protected:
    static constexpr KRStuff kShotgun = KRStuffs::Weapons__Shotgun;
    static constexpr KRTag kBox = KRTags::LootBox__Epic;
    static constexpr KRTag kSpin = KRTags::Rewards__Lucky_Spin;

    static KRStuffService& Gear() { return Get<KRStuffService>(); }
    static KRComradeService& Comrades() { return Get<KRComradeService>(); }
    static LootBoxService& Boxes() { return Get<LootBoxService>(); }
    static RewardService& Rewards() { return Get<RewardService>(); }
    static DailyTasksService& Daily() { return Get<DailyTasksService>(); }
    static BeginnersPathService& Path() { return Get<BeginnersPathService>(); }
    // The result is dereferenced unchecked, so a weapon must be equipped. It is looked up on each
    // call, as merging and restarts may change what is in the slot.
    static StuffCopy Weapon() { return *Gear().GetEquippedStuff(KRStuffsGroups::Weapons); }

    void Sleep() {
        // The clock moves before the restart, so the services are loaded on the new day.
        AdvanceClock(TimeSpan::FromDays(1));
        Restart();
    }

    /// What a long evening of missions brings.
    static void Fight() {
        // Sixty rounds come to 120 kills and 60 hostages, for the tasks that count them; the cash
        // and blueprints below pay for the upgrades.
        for (int round = 0; round < 60; ++round) {
            EventBus::RaiseEvent(&IEnemyKillHandler::HandleEnemyKill, KRTags::Enemies__melee_01);
            EventBus::RaiseEvent(&IEnemyKillHandler::HandleEnemyKill, KRTags::Enemies__range_01);
            EventBus::RaiseEvent(&IMissionItemCollectHandler::HandleCollectMissionItem, KRTags::MissionItem__Hostage);
        }
        Wallet().Add(kCash, 3000);
        Gear().AddBlueprint(KRTags::Blueprints__Weapons, 10);
    }

    void SpinForFree() {
        // A failed ASSERT_TRUE leaves only this helper and the calling test goes on. It also
        // requires the helper to return void.
        ASSERT_TRUE(Rewards().IsRewardFree(kSpin));
        Rewards().GetReward(kSpin, {_listener, [] { Rewards().Spin(); }});
        // A tenth of a second past the duration makes sure that the spin has ended and its prize
        // is chosen.
        RunSeconds(Rewards().GetSpinDuration() + 0.1f);
        EXPECT_FALSE(Rewards().GetRuntimeReceivers().empty());
        Restart();
        // The day's spin counts as used after the restart, so it cannot be had again by closing
        // the game.
        EXPECT_FALSE(Rewards().CanOpen(kSpin));
    }

    void ClaimEverything() {
        ASSERT_TRUE(Daily().CheckCompletedTasks() && Path().CheckTotalCompletedTasks());
        Daily().ReceiveAllTasks();
        Path().ReceiveAllTasks();
        Get<AchievementsService>().ReceiveAllTasks();
        // Receiving tasks brings the experience that opens chests and path rewards. Restarting
        // before those are claimed shows that the experience was saved.
        Restart();
        Daily().ClaimChestsRewards();
        Path().ClaimRewards();
        Restart();
        EXPECT_GT(Daily().GetCountOfOpenedChests(), 0);
    }

    void MergeShotguns() {
        for (const StuffCopy& copy : Gear().GetAvailableStuff()) {
            // Every shotgun in the inventory goes into the merge, so the caller decides the
            // outcome by how many it has added, and of what rarity.
            if (copy.stuff == kShotgun) Gear().AddStuffToMerge(copy);
        }
        Gear().Merge();
        Restart();
    }

    /// The rarity of each.
    std::vector<Rarity> OpenBoxesUpToTheGuarantee() {
        std::vector<Rarity> found;
        const int count = Boxes().GetLootBoxGuaranteeValue(kBox);
        Boxes().AddLootBox(kBox, count);
        for (int opening = 0; opening < count; ++opening) {
            Boxes().OpenLootBox(kBox);
            found.push_back(Boxes().GetOpenedLootBoxData().rarity);
            // The restart after each opening makes the progress towards the guarantee depend on
            // the save, not on memory.
            Restart();
        }
        return found;
    }
};

TEST_F(EconomyTest, ThreeDaysOfProgressSurviveEveryRestart) {
    Fight();
    // This Common shotgun and the two added below are the three that get merged. The equipped one
    // is upgraded twice first, so the end of the test can tell whether its level and its slot
    // survive the merge.
    Gear().Equip(Gear().AddStuff(kShotgun, Rarity::Common));
    Restart();
    for (int step = 0; step < 2; ++step) Gear().Upgrade(Weapon(), false);
    Comrades().Unlock(KRComrades::Rookie);
    Restart();
    Comrades().Equip(KRComrades::Rookie, 2);
    for (int step = 0; step < 2; ++step) Comrades().Upgrade(KRComrades::Rookie, false);
    for (int copy = 0; copy < 2; ++copy) Gear().AddStuff(kShotgun, Rarity::Common);
    Restart();
    MergeShotguns();
    SpinForFree();
    ClaimEverything();

    Sleep();
    // The chests opened yesterday no longer count on the new day.
    EXPECT_EQ(Daily().GetCountOfOpenedChests(), 0);
    Fight();
    const std::size_t owned = Gear().GetAvailableStuff().size();
    const std::vector<Rarity> found = OpenBoxesUpToTheGuarantee();
    // As many boxes are opened as the guarantee asks for, so its rarity must turn up at least
    // once. Each box adds exactly one piece of gear.
    EXPECT_THAT(found, testing::Contains(Boxes().GetLootBoxGuaranteeData(kBox).rarity));
    EXPECT_EQ(Gear().GetAvailableStuff().size(), owned + found.size());
    SpinForFree();
    ClaimEverything();

    Sleep();
    Fight();
    // Taking the first offer of the chain is what makes the second available, as checked at the
    // end.
    Get<OffersService>().Activate(KRTags::Offers__Chain_01, KRTags::Offers__OffersChain_01);
    SpinForFree();
    ClaimEverything();

    EXPECT_EQ(Weapon().stuff, kShotgun);
    EXPECT_EQ(Gear().GetRarity(Weapon()), Rarity::Uncommon);
    // The merge raised the rarity by one and kept the two levels paid for on the first day.
    EXPECT_EQ(Gear().GetLevel(Weapon()), 2);
    EXPECT_EQ(Comrades().GetComradeInSlot(2), KRComrades::Rookie);
    EXPECT_EQ(Comrades().GetLevel(KRComrades::Rookie), 2);
    EXPECT_TRUE(Comrades().IsUnlock(KRComrades::Blitz));  // For the hostages.
    EXPECT_TRUE(Get<OffersService>().IsAvailable(KRTags::Offers__Chain_01, KRTags::Offers__OffersChain_02));
    // Days count from 0, and two nights have passed.
    EXPECT_EQ(Path().GetCurrentDayIndex(), 2);
    EXPECT_GT(Path().GetCountOfReceivedRewards(), 0);
}

/// A listener that fails is logged and the paid action that it heard of stands, on the disk and in memory.
TEST_F(EconomyTest, APaidActionStandsWhenItsListenerFails) {
    // Takes any arguments, so one lambda serves events with different signatures.
    const auto failing = [](const auto&...) { throw std::runtime_error("a listener failed"); };
    Fight();
    Comrades().Unlock(KRComrades::Rookie);
    Boxes().AddLootBox(kBox, 1);
    // Everything that the three actions spend or raise, in one value to compare. The order matters
    // below, where element 2 is read as the weapon's level.
    const auto state = [] {
        return std::tuple(Wallet().Get(kCash), Wallet().Get(KRTags::Blueprints__Weapons), Gear().GetLevel(Weapon()),
                          Comrades().GetLevel(KRComrades::Rookie), Boxes().GetLootBoxCount(kBox),
                          Gear().GetAvailableStuff().size());
    };
    const auto before = state();
    Gear().StuffUpgraded.Subscribe(_listener, failing);
    Comrades().ComradeUpgraded.Subscribe(_listener, failing);
    Boxes().LootBoxOpened.Subscribe(_listener, failing);
    {
        // Errors are expected only within this block, and each of the three actions must log
        // exactly one without throwing to its caller.
        const test::ExpectedErrors errors;
        Gear().Upgrade(Weapon(), false);
        Comrades().Upgrade(KRComrades::Rookie, false);
        Boxes().OpenLootBox(kBox);
        EXPECT_EQ(errors.Messages().size(), 3u);
    }
    const auto after = state();
    EXPECT_NE(after, before);
    EXPECT_EQ(Gear().GetLevel(Weapon()), std::get<2>(before) + 1);
    EXPECT_EQ(Boxes().GetLootBoxCount(kBox), 0);
    Restart();
    // Equality after the restart shows that what was in memory had also reached the disk before
    // the listeners failed.
    EXPECT_EQ(state(), after);

    // Without the blueprints that it takes, nothing is paid.
    SetWallet(KRTags::Blueprints__Weapons, 0);
    const auto poor = state();
    Restart();
    Gear().Upgrade(Weapon(), false);
    // Neither the cash nor the level has moved, so the price is checked in full before any of it
    // is taken.
    EXPECT_EQ(state(), poor);
}

TEST_F(EconomyTest, EveryPrizeCanBeGrantedAndEveryComradeCanBeHadAndTrained) {
    for (const KRProductContainer& product : Get<KRProductsDatabase>().products) {
        EXPECT_FALSE(product.receivers.empty()) << product.Name();
        Get<ProductService>().Grant(KRProduct::FromContainer(product));
    }
    for (const OffersContainer& group : Get<OffersDatabase>().offersContainer) {
        // The offers of a group are taken in their listed order, which completes the chain checked
        // below.
        for (const auto& offer : group.offers) Get<OffersService>().Activate(group.offerTag, offer->OfferTag());
    }
    EXPECT_TRUE(Get<OffersService>().IsAllComplete(KRTags::Offers__Chain_01));
    for (const RouletteSpinData& wheel : Get<RewardsDatabase>().luckySpinRewardData.spinData) {
        EXPECT_EQ(wheel.cellData.size(), 6u);
        // Each cell is granted directly, without a spin, so that no prize depends on chance.
        for (const RouletteCellData& cell : wheel.cellData) ReceiveAll(cell.rewardReceivers, Container());
    }
    for (const IGameTask* task : Get<AchievementsService>().GetTasks()) {
        ReceiveAll(task->GetRewardReceivers(), Container());
    }

    for (const KRComrade& comrade : Comrades().GetComrades()) {
        // By now every product, offer, wheel cell and achievement has paid out. A comrade who is
        // still locked must have a level that unlocks him.
        EXPECT_TRUE(Comrades().IsUnlock(comrade) || Comrades().GetData(comrade)->canUnlockOnLevel.IsSet())
            << comrade.Name();
        // The last upgrade starts two below the maximum: with 10 levels, 0 to 9, it leads from 8
        // to 9. A price of 0 there would mean that the content has no cost for it.
        EXPECT_GT(Comrades().GetUpgradeCost(Comrades().GetMaxLevel(comrade) - 2), 0) << comrade.Name();
    }
    for (const KRTagContainer& tag : FindBy(Get<KRTagsDatabase>().groups, &KRTypeContainer::Name, "Rewards")->tags) {
        EXPECT_TRUE(Rewards().CanOpen(KRTag::FromContainer(tag))) << tag.Name();
    }
}

TEST_F(EconomyTest, TheTasksPayEnoughExperienceForTheLastPrize) {
    // Pays the rewards of a day's tasks without completing them, so only the amounts in the
    // content are tested.
    const auto pay = [](const DayTasks& day) {
        for (const auto& task : day.Tasks) ReceiveAll(task->GetRewardReceivers(), Container());
    };
    for (const DayTasks& day : Get<DailyTasksDatabase>().dailyTasks) {
        // Emptied for each day, because one day's tasks alone must reach the last chest.
        SetWallet(KRTags::Items__DailyTasksExp, 0);
        pay(day);
        EXPECT_GE(Wallet().Get(KRTags::Items__DailyTasksExp), Daily().GetMaxNeedExperienceCount());
    }
    // The wallet still holds the experience of the last day, which has to open every chest.
    Daily().ClaimChestsRewards();
    EXPECT_EQ(Daily().GetCountOfOpenedChests(), Count(Get<DailyTasksDatabase>().chestsRewardReceivers));

    // The path is not emptied between days: its prizes are earned by the sum of them all.
    for (const DayTasks& day : Get<BeginnersPathDatabase>().dayTasks) pay(day);
    Path().ClaimRewards();
    EXPECT_EQ(Path().GetCountOfReceivedRewards(), Count(Get<BeginnersPathDatabase>().rewardsReceivers));
}

}  // namespace
}  // namespace game
