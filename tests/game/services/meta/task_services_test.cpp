/*
 * Runs the daily tasks, the beginners path and the achievements on small JSON databases and checks
 * progress, claims, saved records and the effect of a changed date. Reopen moves the clock and
 * then restarts the game, so progress seen afterwards has come through the saved records. Kill
 * raises the event that feeds the three services together, States turns their tasks into short
 * strings, and the gems in the wallet show what was paid. Daily tasks and path draw on the same
 * prizes and days, so a sum of gems can be traced back to its tasks.
 */
#include "game/services/core/event_bus.h"
#include "game/services/meta/achievements_service.h"
#include "game/services/meta/beginners_path_service.h"
#include "game/services/meta/daily_tasks_service.h"
#include "game/services/meta/meta_test.h"
#include "game/services/meta/reward_service.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr KRTag kDailyExp = KRTags::Items__DailyTasksExp;

// The n in params is a default: an entry that extends this without its own n pays 1 gem.
constexpr const char* kGems =
    R"({"params": {"n": 1}, "type": "ItemRewardReceiver", "itemTag": "Items/Gem", "count": "$n"})";
/// It needs `n` kills and pays as many gems.
constexpr const char* kKills = R"({"params": {"n": 1}, "extends": "databases/goals/enemies", "needValue": "$n",
  "rewardReceivers": [{"extends": "gems", "with": {"n": "$n"}}]})";
// The prizes come to 100, 200 and, by the default, 1 gem. The two sets of days differ in length
// and in needs (2 and 3 kills, then 5), so the output of States tells which set is in use.
constexpr const char* kLists = R"({
  "prizes": [{"extends": "gems", "with": {"n": 100}}, {"extends": "gems", "with": {"n": 200}}, {"extends": "gems"}],
  "days": [{"Tasks": [{"extends": "kills", "with": {"n": 2}}, {"extends": "kills", "with": {"n": 3}}]},
           {"Tasks": [{"extends": "kills", "with": {"n": 5}}]}]})";
// Thresholds and prizes pair up by position: 30 experience reaches the first two chests, which pay
// 100 + 200 = 300 gems.
constexpr const char* kDaily = R"({"type": "DailyTasksDatabase", "chestNeedExperiences": [10, 30, 60],
  "chestsRewardReceivers": "$lists:prizes", "dailyTasks": "$lists:days"})";
// Sets exist for day indexes 0 and 1 only, while maxDayIndex is 2, so the path reaches a last day
// that has no tasks of its own.
constexpr const char* kPath = R"({"type": "BeginnersPathDatabase", "maxDayIndex": 2,
  "needRewardsExperiences": [5, 15, 40], "rewardsReceivers": "$lists:prizes", "dayTasks": "$lists:days"})";
constexpr const char* kAchievements = R"({"type": "AchievementsDatabase", "tasks": [
  {"extends": "kills", "with": {"n": 2}}, {"extends": "kills", "with": {"n": 3}}]})";

class TaskServicesTest : public MetaTest {
protected:
    // Removing the two records before the restart makes the daily tasks and the path begin anew on
    // the databases above. The gems go to 0 last, so that later checks of the wallet see just what
    // a test has paid out.
    TaskServicesTest() {
        for (const char* key : {"DailyTasksData", "BeginnersPath"}) Preferences::Get().Remove(key);
        Reopen();
        SetWallet(kGem, 0);
    }

    // The clock moves before the restart, because the services compare dates when the game starts.
    // Zero days gives a second start on the same day, and a negative number sets the clock back.
    // Calls add up: Reopen(5) and then Reopen(20) leave the clock 25 days on.
    void Reopen(int daysLater = 0, std::string_view achievements = kAchievements) {
        AdvanceClock(TimeSpan::FromDays(daysLater));
        RestartOn({{"gems", kGems},
                   {"kills", kKills},
                   {"lists", kLists},
                   {"databases/daily_tasks", kDaily},
                   {"databases/beginners_path", kPath},
                   {"databases/achievements", achievements}});
    }

    // These look the service up at the time of the call, so a test that calls them again after
    // Reopen works with the service of the new run.
    static DailyTasksService& Daily() { return Get<DailyTasksService>(); }
    static AchievementsService& Achievements() { return Get<AchievementsService>(); }
    static BeginnersPathService& Path() { return Get<BeginnersPathService>(); }
    // Goes below zero once the deadline has passed; it does not stop at 0.
    static double DaysLeft() { return Path().GetRemainingTime().TotalSeconds() / (24 * 3600); }

    static void Kill(int count, const KRTag& enemy = KRTags::Enemies__melee_01) {
        for (int kill = 0; kill < count; ++kill) EventBus::RaiseEvent(&IEnemyKillHandler::HandleEnemyKill, enemy);
    }

    /// Each as "2/3", with a "!" once it is claimed.
    static std::vector<std::string> States(const TaskList& tasks) {
        std::vector<std::string> states;
        for (const IGameTask* task : tasks) {
            states.push_back(fmt::format("{}/{}{}", task->GetCurrentValue(), task->GetNeedValue(),
                                         task->IsRewardReceived() ? "!" : ""));
        }
        return states;
    }

    /// The counts that the rewards popup would show.
    static std::vector<int> Popup() {
        std::vector<int> counts;
        for (const auto& receiver : Get<RewardService>().GetRuntimeReceivers()) counts.push_back(receiver->Count());
        return counts;
    }
};

// Ten goals that need 9 each are built in the order of the expected list below, so an event that
// reached a wrong goal would show up as a wrong number at a known place.
TEST_F(TaskServicesTest, EachKindCountsItsOwnMessageAndOnlyItsTags) {
    Json database = Json::Parse(R"({"type": "AchievementsDatabase", "tasks": []})");
    for (const char* goal : {"gunmen", "hostages", "earn_cash", "spend_cash", "boxes", "cases", "abilities", "training",
                             "upgrades", "videos"}) {
        const std::string task = fmt::format(R"({{"extends": "databases/goals/{}", "needValue": 9}})", goal);
        database.Find("tasks")->Items().push_back(Json::Parse(task));
    }
    Reopen(0, database.Dump());

    Kill(1);
    Kill(2, KRTags::Enemies__range_02);
    EventBus::RaiseEvent(&IMissionItemCollectHandler::HandleCollectMissionItem, KRTags::MissionItem__Bomb);
    // A negative Add must count neither as earning nor as spending. Earned cash is therefore 18
    // and spent cash 4, and the gem removed below leaves the cash goals alone.
    Wallet().Add(kCash, -5);
    Wallet().Add(kCash, 18);
    Wallet().Remove(kCash, 4);
    Wallet().Remove(kGem, 1);
    EventBus::RaiseEvent(&ILootBoxOpenHandler::HandleLootBoxOpen, KRTags::LootBox__Rare);
    EventBus::RaiseEvent(&IGameCaseOpenHandler::HandleGameCaseOpen);
    EventBus::RaiseEvent(&IComradeAbilityUseHandler::HandleComradeAbilityUse);
    EventBus::RaiseEvent(&IComradeUpgradeHandler::HandleComradeUpgrade);
    EventBus::RaiseEvent(&IStuffUpgradeHandler::HandleStuffUpgrade, KRStuff());
    EventBus::RaiseEvent(&IWatchRewardHandler::HandleWatchReward);

    const TaskList& tasks = Achievements().GetTasks();
    // The bomb is no hostage, hence 0/9 in second place. The 18 cash earned reads 9/9, because the
    // current value stops at the need.
    EXPECT_THAT(States(tasks), ElementsAre("2/9", "0/9", "9/9", "4/9", "1/9", "1/9", "1/9", "1/9", "1/9", "1/9"));
    // The normalized value has no such cap: 18 / 9 = 2. Had the -5 been counted, it would be 13 /
    // 9.
    EXPECT_EQ(tasks[2]->GetNormalizedProgressValue(), 2);
    EXPECT_EQ(tasks[1]->GetDescription(), "Rescue 9 hostages");
}

TEST_F(TaskServicesTest, ADailyTaskPaysOnceAndOnlyWhenComplete) {
    Hear(Daily().TaskRewardReceived, "claimed");
    Kill(2);
    EXPECT_TRUE(Daily().CheckCompletedTasks());
    // Index 0 is claimed twice and pays its 2 gems once; index 1 stands at 2 of 3 and pays
    // nothing. That leaves one message and 2 gems.
    for (const int index : {0, 0, 1}) At(Daily().GetDayTasks(), index)->ClaimRewardReceivers();
    EXPECT_EQ(Wallet().Get(kGem), 2);
    EXPECT_THAT(_heard, ElementsAre("claimed"));
    EXPECT_EQ(Saved("DailyTasksData"), R"({"CurrentDayIndex":0,"CountOfReceivedChests":0,"CurrentDayProgresses":[)"
                                       R"({"CurrentValue":2,"IsRewardReceived":true},)"
                                       R"({"CurrentValue":2,"IsRewardReceived":false}]})");

    Reopen();
    // A claimed task no longer counts as completed, and the other one still lacks a kill.
    EXPECT_FALSE(Daily().CheckCompletedTasks());
    Kill(5);
    Daily().ReceiveAllTasks();
    EXPECT_THAT(States(Daily().GetDayTasks()), ElementsAre("2/2!", "3/3!"));
    EXPECT_EQ(Wallet().Get(kGem), 5);
}

// One claim of two daily tasks shows both rewards; a second that claims nothing leaves the popup as it was.
TEST_F(TaskServicesTest, ClaimingAllShowsEveryRewardItGave) {
    Kill(3);
    Daily().ReceiveAllTasks();
    EXPECT_THAT(Popup(), ElementsAre(2, 3));
    Daily().ReceiveAllTasks();
    EXPECT_THAT(Popup(), ElementsAre(2, 3));
    // The achievements also need 2 and 3 kills, so their rewards show the same counts. Their
    // second claim, which gives nothing, empties the popup, whereas the daily one above left it
    // alone.
    Achievements().ReceiveAllTasks();
    EXPECT_THAT(Popup(), ElementsAre(2, 3));
    Achievements().ReceiveAllTasks();
    EXPECT_THAT(Popup(), IsEmpty());
}

TEST_F(TaskServicesTest, ReachedChestsOpenTogetherOnceADay) {
    // Exactly 30 is enough for the chest that needs 30; the one at 60 stays shut.
    SetWallet(kDailyExp, 30);
    Daily().ClaimChestsRewards();
    EXPECT_THAT(Popup(), ElementsAre(100, 200));

    Reopen();
    // Listening starts after the first claim, so the one message heard belongs to the second. It
    // is raised although no chest is left to pay: the gems stay at 300.
    Hear(Daily().ChestRewardsReceived, "chests");
    Daily().ClaimChestsRewards();
    EXPECT_THAT(_heard, ElementsAre("chests"));
    EXPECT_EQ(Wallet().Get(kGem), 300);
    EXPECT_EQ(Wallet().Get(kDailyExp), 30);

    // A new day closes the chests again and takes back the daily experience with them.
    Reopen(1);
    EXPECT_EQ(Daily().GetCountOfOpenedChests(), 0);
    EXPECT_EQ(Wallet().Get(kDailyExp), 0);
}

TEST_F(TaskServicesTest, DailySetsTakeTurnsOnTheDaysThatTheGameStarts) {
    Kill(1);
    // Four days away move the sets on by one, not by four, which would have led back to the first
    // set. The next start on a new day wraps round to it with its counts at zero.
    Reopen(4);
    EXPECT_THAT(States(Daily().GetDayTasks()), ElementsAre("0/5"));
    Reopen(1);
    EXPECT_THAT(States(Daily().GetDayTasks()), ElementsAre("0/2", "0/3"));
}

TEST_F(TaskServicesTest, ADailyRecordOfOtherContentIsFitted) {
    SetWallet(kDailyExp, 30);
    // The record is of today but has progress for one task out of two. The first goes on from 1,
    // the missing one starts at 0, and the experience stays.
    Overwrite("DailyTasksData", R"({"CurrentDayIndex":0,"CurrentDayProgresses":[{"CurrentValue":1}]})");
    Reopen();
    Kill(1);
    EXPECT_THAT(States(Daily().GetDayTasks()), ElementsAre("2/2", "1/3"));
    EXPECT_EQ(Wallet().Get(kDailyExp), 30);

    // Index 6 lies outside the two sets, so the record is given up as a whole: first set, no
    // opened chests, no experience.
    Overwrite("DailyTasksData", R"({"CurrentDayIndex":6,"CountOfReceivedChests":2,"CurrentDayProgresses":[]})");
    Reopen();
    EXPECT_THAT(States(Daily().GetDayTasks()), ElementsAre("0/2", "0/3"));
    EXPECT_EQ(Daily().GetCountOfOpenedChests(), 0);
    EXPECT_EQ(Wallet().Get(kDailyExp), 0);
}

TEST_F(TaskServicesTest, AchievementsLastUntilTheirNumberChanges) {
    Kill(2);
    Achievements().ReceiveAllTasks();
    Reopen(1);
    EXPECT_THAT(States(Achievements().GetTasks()), ElementsAre("2/2!", "2/3"));
    EXPECT_THAT(Saved("AchievementsData"), testing::StartsWith(R"({"TaskDataContainers":[{"CurrentValue":2,)"));

    // The remaining task is the same as before, yet its claim and progress are lost, since the
    // record holds two entries and the database now one.
    Reopen(0, R"({"type": "AchievementsDatabase", "tasks": [{"extends": "kills", "with": {"n": 2}}]})");
    EXPECT_THAT(States(Achievements().GetTasks()), ElementsAre("0/2"));
}

TEST_F(TaskServicesTest, ThePathUnlocksADayForEachDayOfPlayAndThenEnds) {
    Kill(2);
    Reopen();
    EXPECT_EQ(Path().GetTasksOnDayIndex(1), nullptr);
    EXPECT_FALSE(Path().CheckCompletedTaskByDayIndex(1));

    // Five days away unlock a single day, index 1. The kill then finishes day 0 at 3/3 and counts
    // for day 1 as 1/5, and 14 - 5 = 9 days remain.
    Reopen(5);
    Kill(1);
    EXPECT_NEAR(Path().GetRemainingTime().TotalSeconds(), TimeSpan::FromDays(9).TotalSeconds(), 5);
    Path().ReceiveAllTasks();
    Reopen(20);
    EXPECT_THAT(States(*Path().GetTasksOnDayIndex(0)), ElementsAre("2/2!", "3/3!"));
    EXPECT_THAT(States(*Path().GetTasksOnDayIndex(1)), ElementsAre("1/5"));
    // After 25 days the deadline is past, but this start still unlocks the last index and leaves
    // the path enabled. The next start on a later day disables it.
    EXPECT_EQ(Path().GetCurrentDayIndex(), 2);
    EXPECT_FALSE(Path().IsDisabled());

    Reopen(1);
    EXPECT_TRUE(Path().IsDisabled());
    EXPECT_EQ(Path().GetTasksOnDayIndex(0), nullptr);
    // Tasks are withheld in the run that ends the path; another start on the same day has them
    // again.
    Reopen();
    EXPECT_NE(Path().GetTasksOnDayIndex(0), nullptr);
}

/// The deadline counts every wait, also while the clock is behind, and a day of the path comes only with a day later
/// than every day before.
TEST_F(TaskServicesTest, AClockSetBackGivesThePathNoTimeAndNoDay) {
    Reopen(-243);
    EXPECT_NEAR(DaysLeft(), 14, 0.01);
    Reopen(1);
    EXPECT_NEAR(DaysLeft(), 13, 0.01);
    EXPECT_EQ(Path().GetCurrentDayIndex(), 0);
    // The clock now stands at -243 + 1 + 243 = 1 day after the beginning, the first date later
    // than those seen before.
    Reopen(243);
    EXPECT_EQ(Path().GetCurrentDayIndex(), 1);
}

TEST_F(TaskServicesTest, AClockSetBackDoesNotReopenAPathThatHadEnded) {
    // 14 - 15 leaves -1 day. The steps back add up as well, to 5 days after the beginning and then
    // 295 before it.
    Reopen(15);
    EXPECT_LT(DaysLeft(), 0);
    for (const int daysBack : {-10, -300}) {
        Reopen(daysBack);
        EXPECT_LT(DaysLeft(), 0) << daysBack;
    }
}

TEST_F(TaskServicesTest, ThePathsRewardsAreTakenOnceForGood) {
    // 20 experience passes the needs of 5 and 15 but not 40, so 100 + 200 gems are paid. Unlike
    // the daily chests, a new day does not offer them again.
    SetWallet(KRTags::Items__BeginnersPathExp, 20);
    Path().ClaimRewards();
    Reopen(1);
    Path().ClaimRewards();
    EXPECT_EQ(Path().GetCountOfReceivedRewards(), 2);
    EXPECT_EQ(Wallet().Get(kGem), 300);
}

TEST_F(TaskServicesTest, APathRecordOfOtherContentBindsWhatBothHave) {
    Json record = Json::Parse(Saved("BeginnersPath"));
    // Day 0 has one entry for two tasks, day 1 two entries for one task, and day 2 an entry
    // without a set. The shorter side decides, so the second task of day 0 is left out instead of
    // starting at 0 as a daily task would.
    record.Set("DaysProgresses", Json::Parse(R"([[{"CurrentValue":1}], [{"CurrentValue":4}, {}], [{}]])"));
    Overwrite("BeginnersPath", record.Dump());
    Reopen();
    EXPECT_THAT(States(*Path().GetTasksOnDayIndex(0)), ElementsAre("1/2"));
    EXPECT_THAT(States(*Path().GetTasksOnDayIndex(1)), ElementsAre("4/5"));
    EXPECT_EQ(Path().GetTasksOnDayIndex(2), nullptr);
}

}  // namespace
}  // namespace game
