#include "game/services/core/time_service.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/device/clock.h"
#include "engine/device/preferences.h"
#include "game/game_test.h"
#include "game/ids/tags.h"
#include "game/model/tasks/task_progress.h"
#include "game/services/meta/beginners_path_service.h"

namespace game {
namespace {

/// Central European time, with its summer time from the last Sunday of March, while it lives.
class BerlinTime {
public:
    BerlinTime() {
        if (const char* zone = std::getenv("TZ")) _previous = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    BerlinTime(const BerlinTime&) = delete;
    BerlinTime& operator=(const BerlinTime&) = delete;
    ~BerlinTime() {
        if (_previous) {
            setenv("TZ", _previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> _previous;
};

class TimeServiceTest : public GameTest {
protected:
    static constexpr KRTag kTimer = KRTags::Timers__DelayTimer;

    static TimeService& Time() { return Get<TimeService>(); }

    bool BringsNewDay(double hoursLater) {
        AdvanceClock(TimeSpan::FromHours(hoursLater));
        Restart();
        return Time().DayUpdated();
    }

    /// Starts the game with the clock at that local moment.
    void StartAt(DateTime moment) {
        Clock::Get().Set(moment);
        Restart();
    }

    /// A start runs frames, which move the clock a little.
    static double SecondsFrom(DateTime from, DateTime to) { return (to - from).TotalSeconds(); }

    static int DailyTaskSet() {
        return Get<ISaveService>().Load<DailyTasksDataContainer>("DailyTasksData").CurrentDayIndex;
    }
};

TEST_F(TimeServiceTest, ACountdownRunsOnWhileTheGameIsClosed) {
    EXPECT_EQ(Time().GetTimer(kTimer), 0);
    Time().SetTimer(kTimer, 600);

    AdvanceClock(TimeSpan::FromMinutes(4));
    Restart();
    EXPECT_NEAR(Time().GetTimer(kTimer), 360, 10);

    AdvanceClock(TimeSpan::FromMinutes(7));
    EXPECT_NEAR(Time().GetTimer(kTimer), -60, 10);
}

TEST_F(TimeServiceTest, OnlyTheFirstStartOfALaterDayResets) {
    EXPECT_FALSE(Time().DayUpdated());
    EXPECT_FALSE(BringsNewDay(14));
    EXPECT_NEAR(Time().GetUpdateDayRemainingTime().TotalSeconds(), 3600, 20);
    EXPECT_TRUE(BringsNewDay(2));
    EXPECT_FALSE(BringsNewDay(1));
}

TEST_F(TimeServiceTest, AClockSetBackAndForthBringsNoDayTwice) {
    EXPECT_TRUE(BringsNewDay(24));
    EXPECT_FALSE(BringsNewDay(-48));
    EXPECT_FALSE(BringsNewDay(48));
    EXPECT_TRUE(BringsNewDay(24));
    EXPECT_FALSE(BringsNewDay(-24));
    EXPECT_EQ(Time().GetUpdateDayRemainingTime().Days(), 1);  // The next midnight had its reset.
}

/// Back four days, then forward a day at a time: only a day later than every day that had a reset brings one, to the
/// beginners' path and the daily tasks alike.
TEST_F(TimeServiceTest, AWalkOfDaysBringsANewDayOnlyPastTheLatest) {
    struct Step {
        const char* day;
        bool isNew;
    };
    const Step walk[] = {{"2030-02-01", true},  {"2030-01-28", false}, {"2030-01-29", false}, {"2030-01-30", false},
                         {"2030-01-31", false}, {"2030-02-01", false}, {"2030-02-02", true}};
    int pathDay = Get<BeginnersPathService>().GetCurrentDayIndex();
    int taskSet = DailyTaskSet();
    EXPECT_EQ(pathDay, 0);
    for (const Step& step : walk) {
        StartAt(*DateTime::Parse(step.day));
        EXPECT_EQ(Time().DayUpdated(), step.isNew) << step.day;
        pathDay += step.isNew;
        EXPECT_EQ(Get<BeginnersPathService>().GetCurrentDayIndex(), pathDay) << step.day;
        EXPECT_EQ(DailyTaskSet() != taskSet, step.isNew) << step.day;
        taskSet = DailyTaskSet();
    }
}

TEST_F(TimeServiceTest, AfterAStartFarAheadNoDayResetsUntilTheClockIsPastIt) {
    constexpr double kTenYears = 24 * 3653;
    EXPECT_TRUE(BringsNewDay(kTenYears));
    Time().SetTimer(kTimer, 600);

    EXPECT_FALSE(BringsNewDay(-kTenYears));
    EXPECT_NEAR(Time().GetTimer(kTimer), 600, 10);
    EXPECT_GT(Time().GetUpdateDayRemainingTime().TotalSeconds(), 24 * 3600 * (kTenYears / 24 - 1));
    EXPECT_FALSE(BringsNewDay(24));
    EXPECT_NEAR(Time().GetTimer(kTimer), 600 - 24 * 3600, 10);  // A wait counts, even behind the latest moment.
}

/// 600 s, the clock back an hour: the countdown runs out after ten minutes and stays so when the clock passes the
/// moment at which it was set.
TEST_F(TimeServiceTest, ACountdownThatRanOutStaysSoAfterAClockSetBack) {
    Time().SetTimer(kTimer, 600);
    EXPECT_FALSE(BringsNewDay(-1));
    EXPECT_NEAR(Time().GetTimer(kTimer), 600, 1);
    AdvanceClock(TimeSpan::FromMinutes(20));
    EXPECT_NEAR(Time().GetTimer(kTimer), -600, 1);
    AdvanceClock(TimeSpan::FromMinutes(41));
    EXPECT_NEAR(Time().GetTimer(kTimer), -3060, 1);
    Restart();
    EXPECT_NEAR(Time().GetTimer(kTimer), -3060, 1);
}

/// Every reading keeps the game's present: a clock set back while the game runs is taken, and kept by a game that is
/// then closed.
TEST_F(TimeServiceTest, AClockSetBackDuringPlayGivesNoTimeBack) {
    const DateTime firstLaunch = Time().GetLatestNow();
    Time().SetTimer(kTimer, 600);
    AdvanceClock(TimeSpan::FromMinutes(5));
    EXPECT_NEAR(Time().GetTimer(kTimer), 300, 1);
    AdvanceClock(-TimeSpan::FromHours(2));
    EXPECT_NEAR(Time().GetTimer(kTimer), 300, 1);
    EXPECT_NEAR(SecondsFrom(firstLaunch, Time().GetLatestNow()), 5 * 60, 1);
    AdvanceClock(TimeSpan::FromMinutes(2));
    EXPECT_NEAR(Time().GetTimer(kTimer), 180, 1);

    Restart();
    EXPECT_NEAR(Time().GetTimer(kTimer), 180, 1);
    EXPECT_NEAR(SecondsFrom(firstLaunch, Time().GetLatestNow()), 7 * 60, 1);
    EXPECT_NEAR(Get<BeginnersPathService>().GetRemainingTime().TotalSeconds(), 14 * 24 * 3600 - 7 * 60, 1);
}

/// Countdowns count real time across the change to summer time; only the daily reset keeps to local midnight.
TEST_F(TimeServiceTest, ASummerTimeChangeMovesNoCountdown) {
    const BerlinTime zone;
    StartAt(DateTime(2030, 3, 30, 23, 30));  // The clocks go from 02:00 to 03:00 on Sunday, 31 March.
    Time().SetTimer(kTimer, 4 * 3600);
    const double pathLeft = Get<BeginnersPathService>().GetRemainingTime().TotalSeconds();
    EXPECT_NEAR(Time().GetUpdateDayRemainingTime().TotalSeconds(), 30 * 60, 1);

    AdvanceClock(TimeSpan::FromHours(3));
    EXPECT_NEAR(SecondsFrom(DateTime(2030, 3, 31, 3, 30), Clock::Get().Now()), 0, 1);
    EXPECT_NEAR(Time().GetTimer(kTimer), 3600, 1);
    EXPECT_NEAR(Get<BeginnersPathService>().GetRemainingTime().TotalSeconds(), pathLeft - 3 * 3600, 1);

    Restart();
    EXPECT_TRUE(Time().DayUpdated());
    EXPECT_NEAR(Time().GetTimer(kTimer), 3600, 1);
    EXPECT_NEAR(Get<BeginnersPathService>().GetRemainingTime().TotalSeconds(), pathLeft - 3 * 3600, 1);
    // From 03:30 to midnight, local time and real time alike.
    EXPECT_NEAR(Time().GetUpdateDayRemainingTime().TotalSeconds(), 20.5 * 3600, 1);
    StartAt(DateTime(2030, 3, 31, 0, 30));  // Back before the change, on the same day.
    EXPECT_NEAR(Time().GetUpdateDayRemainingTime().TotalSeconds(), 22.5 * 3600, 1);
}

/// Saves from before the game kept a present of its own held local times, and after a clock set back the start of a
/// countdown that counts again once the clock is there. Each countdown goes on from what it showed.
TEST_F(TimeServiceTest, OldSavesKeepTheirCountdowns) {
    constexpr KRTag kOther = KRTags::Rewards__Reward_Loot_Box;
    const BerlinTime zone;
    StartAt(DateTime(2030, 7, 1, 12));
    Restart([&] {
        Preferences::Get().Remove("GameTime");
        Preferences::Get().SetText("LatestNow", R"("2030-07-01T13:00:00")");
        Preferences::Get().SetText("Timers", fmt::format(R"([
          {{"Key": {}, "Value": {{"StartTime": "2030-07-01T11:58:20", "Seconds": 600}}}},
          {{"Key": {}, "Value": {{"StartTime": "2030-07-01T12:00:00", "Seconds": 3600,
            "LatestStartTime": "2030-07-01T12:30:00"}}}}])",
                                                         ToJson(kTimer).Dump(), ToJson(kOther).Dump()));
    });
    EXPECT_FALSE(Preferences::Get().Has("LatestNow"));
    EXPECT_NEAR(SecondsFrom(DateTime(2030, 7, 1, 12), Time().GetLatestNow()), 0, 1);
    EXPECT_NEAR(Time().GetTimer(kTimer), 500, 1);
    EXPECT_NEAR(Time().GetTimer(kOther), 3600, 1);

    AdvanceClock(TimeSpan::FromMinutes(31));
    Restart();
    EXPECT_NEAR(Time().GetTimer(kTimer), 500 - 31 * 60, 1);
    EXPECT_NEAR(Time().GetTimer(kOther), 3600 - 31 * 60, 1);
}

TEST_F(TimeServiceTest, TimesAreWrittenFromTheirLargestPart) {
    const TimeService& time = Get<TimeService>();
    EXPECT_EQ(time.GetTimeFormat(9.9f, false), "09s");
    EXPECT_EQ(time.GetTimeFormat(309, false), "05m 09s");
    EXPECT_EQ(time.GetTimeFormat(3 * 3600 + 9, true), "3h\n00m\n09s");
    EXPECT_EQ(time.GetTimeFormat(25 * 3600, false), "1d 1h 00m 00s");
    EXPECT_EQ(time.GetTimeFormat(24 * 3600 + 9, false), "1d 0h 00m 09s");
    EXPECT_EQ(FormatTimeToMinutesAndSeconds(75), "01:15");
}

}  // namespace
}  // namespace game
