/*
 * Checks claims of rewards, their cool-downs and ads, and the lucky spin, on a small rewards
 * database that replaces the content's. Claims and signals append words to one shared log, so a
 * test can check both what happened and in which order. Running seconds lets ads and the wheel
 * play out, while advancing the clock ends cool-downs and changes the day. Restarts in between
 * show what is saved.
 */
#include "game/services/meta/reward_service.h"

#include "engine/device/local/local_kits.h"
#include "game/analytics_recorder.h"
#include "game/ids/events.h"
#include "game/services/ads/ads_service.h"
#include "game/services/core/time_service.h"
#include "game/services/meta/meta_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr KRTag kFreeCash = KRTags::Rewards__Free_Cash;
constexpr KRTag kBox = KRTags::Rewards__Reward_Loot_Box;
constexpr KRTag kRevive = KRTags::Rewards__Revive;
constexpr KRTag kSpin = KRTags::Rewards__Lucky_Spin;

// "delaysInUse" gives the cool-down after the first take, the second and so on. Both wheels have a
// single cell with a chance, so the draw is certain: cell 1 of the first wheel pays 1 gem, the
// count when none is given, and cell 0 of the second pays 50.
constexpr const char* kRewards = R"({
  "type": "RewardsDatabase",
  "rewardsData": [
    {"rewardTag": "Rewards/Free Cash", "isFirstGetFree": true, "useDelay": true, "delaysInUse": [60, 120]},
    {"rewardTag": "Rewards/Reward Loot Box", "useDelay": true, "delaysInUse": [600, 900]},
    {"rewardTag": "Rewards/Revive", "placementName": "revive"},
    {"rewardTag": "Rewards/Lucky Spin"}],
  "luckySpinRewardData": {"spinDuration": 1, "spinData": [
    {"cellData": [{}, {"chance": 1, "rewardReceivers": [{"type": "ItemRewardReceiver", "itemTag": "Items/Gem"}]}, {}]},
    {"cellData": [{"chance": 1, "rewardReceivers": [{"type": "ItemRewardReceiver", "itemTag": "Items/Gem", "count": 50}]}]}]}
})";

class RewardServiceTest : public MetaTest {
protected:
    RewardServiceTest() { Reopen(); }

    void Reopen() {
        RestartOn({{"databases/rewards", kRewards}});
        RunFrames(5);  // An ad loads.
    }

    static RewardService& Rewards() { return Get<RewardService>(); }
    static float CoolDown(const KRTag& reward) { return Get<TimeService>().GetTimer(reward); }

    // Both outcomes end in the same log, so a claim that reported twice, or in both ways, would
    // show.
    void Claim(const KRTag& reward) {
        Rewards().GetReward(reward, {_listener, Noting("success")}, {_listener, Noting("failure")});
    }
};

TEST_F(RewardServiceTest, ATakeIsFreeThenCostsASkipItemThenAnAd) {
    SetWallet(KRTags::Items__Passlets, 1);
    Hear(Rewards().RewardClaimed, "claimed");

    Claim(kFreeCash);
    EXPECT_THAT(_heard, ElementsAre("claimed", "success"));
    // The first take is free, so the skip item is still there for the second.
    EXPECT_EQ(Wallet().Get(KRTags::Items__Passlets), 1);
    EXPECT_FALSE(Rewards().CanOpen(kFreeCash));
    AdvanceClock(TimeSpan::FromSeconds(60));
    EXPECT_TRUE(Rewards().CanOpen(kFreeCash));

    // The skip item pays for this take, so it completes without an ad, and the second delay, 120,
    // starts.
    Claim(kFreeCash);
    EXPECT_EQ(Wallet().Get(KRTags::Items__Passlets), 0);
    EXPECT_EQ(CoolDown(kFreeCash), 120);

    _heard.clear();
    // The cool-down of 120 is still running, and the claim goes through all the same once its ad
    // is watched. Whether a reward may be opened is what CanOpen answers.
    Claim(kFreeCash);
    EXPECT_THAT(_heard, IsEmpty());
    WatchAd();
    EXPECT_THAT(_heard, ElementsAre("claimed", "success"));
    // The third take has no delay left in the list, so no timer runs, yet the reward stays shut:
    // two delays allow three takes.
    EXPECT_LE(CoolDown(kFreeCash), 0);
    EXPECT_FALSE(Rewards().CanOpen(kFreeCash));
}

TEST_F(RewardServiceTest, AnAdThatNoClaimAskedForGrantsNothing) {
    const AnalyticsRecorder analytics;
    Claim(kRevive);
    WatchAd();
    EXPECT_THAT(analytics.events,
                testing::IsSupersetOf(
                    {"video_ads_available ad_type=Reward placement=revive result=success connection=1",
                     "video_ads_started ad_type=Reward placement=revive result=start connection=1",
                     "video_ads_watch ad_type=Reward placement=revive result=watched connection=1 level_number=1"}));

    // This ad is shown by someone else after the claim is over. If the claim's callbacks were
    // still held, a second "success" would appear and the count would be 2.
    Get<IAdsService>().Show(AdType::Reward, "elsewhere");
    WatchAd();
    EXPECT_THAT(_heard, ElementsAre("success"));
    EXPECT_EQ(Rewards().GetOpenCount(kRevive), 1);
    EXPECT_THAT(analytics.events, Contains(HasSubstr("placement= result=watched")));
}

TEST_F(RewardServiceTest, AClaimFailsOnceWhenItsAdIsClosedAndNeverWithoutAnAd) {
    Claim(kRevive);
    // Hiding the ad before it was watched fails the claim. The ad then still plays to its end,
    // which must not report a second outcome.
    Get<IAdsService>().RewardedAdsHidden.Raise();
    WatchAd();
    EXPECT_THAT(_heard, ElementsAre("failure"));

    Restart([] { LocalKits::Get().ads.SimulateFailure(LocalAdKit::Failure::Load); });
    const AnalyticsRecorder analytics;
    Claim(kRevive);
    WatchAd();
    // The log still holds the "failure" from before the restart. An unchanged log means that a
    // claim without an ad calls neither callback.
    EXPECT_THAT(_heard, ElementsAre("failure"));
    EXPECT_THAT(analytics.events, ElementsAre(HasSubstr("result=not_available")));
    EXPECT_EQ(Rewards().GetOpenCount(kRevive), 0);
}

TEST_F(RewardServiceTest, AnUnknownRewardCostsNothing) {
    SetWallet(KRTags::Items__Passlets, 1);
    const auto before = Preferences::Get().All();
    // The tag exists among the ids, but the database in use has no such reward. The error has to
    // come before the skip item is spent or a count is saved.
    EXPECT_THROW(Claim(KRTags::Rewards__Free_Gems), Error);
    EXPECT_THROW(Rewards().SetOpenCount(KRTags::Rewards__Free_Gems, 1), Error);
    EXPECT_EQ(Preferences::Get().All(), before);
}

TEST_F(RewardServiceTest, CountsAndCoolDownsLastUntilTheFirstStartOfAnotherDay) {
    Rewards().SetOpenCount(kBox, 1);
    // A record's key is the tag's id, an underscore and the tag's path. The doubled braces are
    // fmt's way to write a single one.
    EXPECT_EQ(Saved("RewardRuntimeData"),
              fmt::format(R"([{{"Key":"{}_Rewards/Reward Loot Box","Value":{{"OpenCount":1}}}}])", kBox.Id()));
    // A reward with delays stores at most one take more than it has delays, so 99 becomes 2 + 1 =
    // 3. Revive has no delays and keeps 99.
    Rewards().SetOpenCount(kFreeCash, 99);
    Rewards().SetOpenCount(kRevive, 99);

    Restart();  // On the real content, which has a reward that ours lacks.
    // This leaves a saved record that the test's database does not know, and the next start has to
    // cope with it.
    Rewards().SetOpenCount(KRTags::Rewards__Free_Gems, 1);
    Reopen();
    EXPECT_NEAR(CoolDown(kBox), 600, 1);
    // A new day during the run changes nothing yet: the counts are cleared by the next start, so a
    // player is not reset in the middle of a session.
    AdvanceClock(TimeSpan::FromDays(1));
    RunFrames();
    EXPECT_EQ(Rewards().GetOpenCount(kFreeCash), 3);
    EXPECT_EQ(Rewards().GetOpenCount(kRevive), 99);

    Reopen();
    for (const KRTag& reward : {kBox, kFreeCash, kRevive}) EXPECT_EQ(Rewards().GetOpenCount(reward), 0);
    EXPECT_TRUE(Rewards().IsRewardFree(kFreeCash));
}

TEST_F(RewardServiceTest, TheLootBoxRemindsThePlayerWhenItsCoolDownEnds) {
    Rewards().SetOpenCount(kBox, 1);
    Engine::Get().SetPaused(true);
    auto& scheduler = LocalKits::Get().notifications;
    std::vector<double> delays;
    for (const auto& [id, reminder] : scheduler.Scheduled()) {
        // Fire times are absolute, so the scheduler's own time is subtracted to get the delay: 600
        // seconds, the box's first cool-down. Other reminders may be scheduled too, hence
        // Contains.
        delays.push_back((reminder.fireTime - scheduler.Now()).TotalSeconds());
    }
    EXPECT_THAT(delays, Contains(testing::DoubleNear(600, 1)));
}

TEST_F(RewardServiceTest, ASpinPaysFromItsOwnWheelWhenItStops) {
    SetWallet(kGem, 0);
    Hear(Rewards().RouletteStateChanged, "changed");
    Hear(KREvents::UI__SpinCompleted, "completed");

    Rewards().SetOpenCount(kSpin, 1);
    Rewards().Spin();
    RunSeconds(0.9f);
    EXPECT_TRUE(Rewards().IsSpinning());
    // The prize is already drawn while the wheel turns: wheel 0, cell 1. The gem is paid only
    // after the full second, at 0.9 + 0.2 = 1.1.
    EXPECT_EQ(Rewards().GetRouletteRewardIndex(), std::pair(0, 1));
    EXPECT_EQ(Wallet().Get(kGem), 0);
    RunSeconds(0.2f);
    EXPECT_FALSE(Rewards().IsSpinning());
    EXPECT_EQ(Wallet().Get(kGem), 1);
    EXPECT_THAT(_heard, ElementsAre("changed", "changed", "completed"));

    // The open count picks the wheel, count - 1, so 5 gives wheel 4. The database has only two,
    // and the last one stands in for it: 1 + 50 = 51 gems.
    Rewards().SetOpenCount(kSpin, 5);
    Rewards().Spin();
    RunSeconds(1.1f);
    EXPECT_EQ(Rewards().GetRouletteRewardIndex(), std::pair(4, 0));
    EXPECT_EQ(Wallet().Get(kGem), 51);
    // Indices beyond the end lead to the last wheel and its last cell, so (9, 9) gives the same
    // receivers.
    EXPECT_EQ(Rewards().GetRuntimeReceivers(), Rewards().GetRouletteCellRewardReceivers(9, 9));
}

/// The count is the spin's price, paid as the wheel starts: a game that ends while it turns has the prize at its next
/// start, once.
TEST_F(RewardServiceTest, AGameThatEndsWhileTheWheelTurnsHasThePrizeAtItsNextStart) {
    SetWallet(kGem, 0);
    Rewards().SetOpenCount(kSpin, 1);
    Rewards().Spin();
    RunSeconds(0.5f);
    ASSERT_TRUE(Rewards().IsSpinning());

    // The first start pays the prize that was pending, and the second must find nothing left to
    // pay.
    for (int start = 0; start < 2; ++start) {
        Reopen();
        EXPECT_EQ(Rewards().GetOpenCount(kSpin), 1);
        EXPECT_EQ(Wallet().Get(kGem), 1) << start;
    }
    Rewards().Spin();
    RunSeconds(1.1f);
    Reopen();
    EXPECT_EQ(Wallet().Get(kGem), 2);  // A spin that stopped is not paid again.
}

TEST(RouletteTest, ADrawAlwaysLandsOnACellThatHasAChance) {
    std::vector<RouletteCellData> cells(5);
    // With no chance anywhere, the first cell is the answer.
    EXPECT_EQ(RouletteCellAt(cells, 0), 0);
    cells[1].chance = 1;
    cells[3].chance = 2;
    // The chances add up to 3. Draws up to and including 1 land on cell 1, and higher ones on cell
    // 3. A draw of 0 must not stop at cell 0, nor one past the total run on to cell 4, as neither
    // has a chance.
    for (const auto& [draw, cell] : {std::pair(0.0f, 1), {1.0f, 1}, {1.01f, 3}, {3.0f, 3}, {3.01f, 3}}) {
        EXPECT_EQ(RouletteCellAt(cells, draw), cell) << draw;
    }
}

}  // namespace
}  // namespace game
