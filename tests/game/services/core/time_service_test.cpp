#include "game/services/core/time_service.h"

#include "game/game_test.h"
#include "game/ids/tags.h"

namespace game {
namespace {

class TimeServiceTest : public GameTest {
protected:
    static constexpr KRTag kTimer = KRTags::Timers__DelayTimer;

    bool BringsNewDay(double hoursLater) {
        AdvanceClock(TimeSpan::FromHours(hoursLater));
        Restart();
        return Get<TimeService>().DayUpdated();
    }
};

TEST_F(TimeServiceTest, ACountdownRunsOnWhileTheGameIsClosed) {
    EXPECT_EQ(Get<TimeService>().GetTimer(kTimer), 0);
    Get<TimeService>().SetTimer(kTimer, 600);

    AdvanceClock(TimeSpan::FromMinutes(4));
    Restart();
    EXPECT_NEAR(Get<TimeService>().GetTimer(kTimer), 360, 10);

    AdvanceClock(TimeSpan::FromMinutes(7));
    EXPECT_NEAR(Get<TimeService>().GetTimer(kTimer), -60, 10);
}

TEST_F(TimeServiceTest, OnlyTheFirstStartOfALaterDayResets) {
    EXPECT_FALSE(Get<TimeService>().DayUpdated());
    EXPECT_FALSE(BringsNewDay(14));
    EXPECT_NEAR(Get<TimeService>().GetUpdateDayRemainingTime().TotalSeconds(), 3600, 20);
    EXPECT_TRUE(BringsNewDay(2));
    EXPECT_FALSE(BringsNewDay(1));
}

TEST_F(TimeServiceTest, AClockSetBackAndForthBringsNoDayTwice) {
    EXPECT_TRUE(BringsNewDay(24));
    EXPECT_FALSE(BringsNewDay(-48));
    EXPECT_FALSE(BringsNewDay(48));
    EXPECT_TRUE(BringsNewDay(24));
    EXPECT_FALSE(BringsNewDay(-24));
    EXPECT_EQ(Get<TimeService>().GetUpdateDayRemainingTime().Days(), 1);  // The next midnight had its reset.
}

TEST_F(TimeServiceTest, AfterAStartFarAheadResetsAndCountdownsGoOnFromThePresent) {
    constexpr double kTenYears = 24 * 3653;
    EXPECT_TRUE(BringsNewDay(kTenYears));
    Get<TimeService>().SetTimer(kTimer, 600);

    EXPECT_FALSE(BringsNewDay(-kTenYears));
    EXPECT_NEAR(Get<TimeService>().GetTimer(kTimer), 600, 10);
    EXPECT_LT(Get<TimeService>().GetUpdateDayRemainingTime().TotalSeconds(), 24 * 3600);
    EXPECT_TRUE(BringsNewDay(24));
    EXPECT_NEAR(Get<TimeService>().GetTimer(kTimer), 600 - 24 * 3600, 10);
}

TEST_F(TimeServiceTest, SettingRightAClockThatWentBackEndsNoCountdownEarly) {
    constexpr double kEightMonths = 24 * 243;
    Get<TimeService>().SetTimer(kTimer, 4 * 3600);
    EXPECT_FALSE(BringsNewDay(-kEightMonths));
    EXPECT_NEAR(Get<TimeService>().GetTimer(kTimer), 4 * 3600, 10);

    EXPECT_FALSE(BringsNewDay(kEightMonths + 1));
    EXPECT_NEAR(Get<TimeService>().GetTimer(kTimer), 3 * 3600, 10);
    AdvanceClock(TimeSpan::FromHours(3));
    EXPECT_NEAR(Get<TimeService>().GetTimer(kTimer), 0, 10);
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
