#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/game_test.h"
#include "game/ids/screens.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

using testing::MatchesRegex;

/// The daily tasks' popup, as the player opens it after starts at several dates.
class DailyTimerTest : public GameTest {
protected:
    std::string ShownTimer() {
        auto& screens = Get<IKRUIService>();
        screens.ShowScreen(KRScreens::Popups__DailyMissions);
        RunSeconds(0.5f);
        std::string text =
            screens.GetScreenRootGO(KRScreens::Popups__DailyMissions)->Find("Content/Timer")->Require<Text>().GetText();
        screens.CloseScreen(KRScreens::Popups__DailyMissions);
        RunSeconds(0.5f);
        return text;
    }

    void StartLater(double hours) {
        AdvanceClock(TimeSpan::FromHours(hours));
        Restart();
    }
};

TEST_F(DailyTimerTest, TheDaysAreShownOnlyWhileTheResetIsMoreThanADayAway) {
    EXPECT_THAT(ShownTimer(), MatchesRegex("New tasks in [0-9]+ h [0-9]+ m"));

    StartLater(24);   // the next day's reset
    StartLater(-24);  // a clock set back: that reset is now a day and more away
    EXPECT_THAT(ShownTimer(), MatchesRegex("New tasks in 1 d [0-9]+ h [0-9]+ m"));

    StartLater(24);
    EXPECT_THAT(ShownTimer(), MatchesRegex("New tasks in [0-9]+ h [0-9]+ m"));
}

}  // namespace
}  // namespace game
