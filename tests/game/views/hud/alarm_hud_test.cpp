/*
 * Checks the alarm popup: its countdown text, the warning near the end, hiding, and the badge for
 * time won by a revive. AlarmHudTest makes the alarm and bomb entities by hand, shows the popup
 * and then drives it with events and by writing the timer. AlarmFlowTest enters and leaves real
 * levels instead, to see that the popup opens and closes with them. Both read the popup through
 * AlarmPopup, and a body scale of zero means hidden.
 */
#include "engine/ui/text.h"
#include "game/flow/flow_test.h"
#include "game/game_test.h"
#include "game/ids/buttons.h"
#include "game/ids/events.h"
#include "game/ids/screens.h"
#include "game/model/levels/alarm.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/root/context_root.h"
#include "game/services/level/level_service.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/events/events_service.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

const Color kWarning = *ParseColor("#FF5C61");

// Goes through the root container, so it serves both fixtures. The popup's screen must exist and
// the path must be valid, since both results are dereferenced.
SceneObject& AlarmPopup(std::string_view path) {
    return *KRContextRoot::Container()
                .Require<IKRUIService>()
                .GetScreenRootGO(KRScreens::Popups__AlarmTimer)
                ->Find("Content/Alarm/" + std::string(path));
}

/// The real alarm popup over a level of one bomb and one alarm, made in the world by hand.
class AlarmHudTest : public GameTest {
protected:
    AlarmHudTest() {
        // The entities already exist here, because member initializers run before the
        // constructor's body.
        _alarm.Add<AlarmTimer>().Timer = 120;
        _bomb.Add<Bomb>();
        _bomb.Add<Spawned>();
        Get<IKRUIService>().ShowScreen(KRScreens::Popups__AlarmTimer);
    }

    static void Send(const KREvent& event) { Get<IKREventsService>().Broadcast(event); }

    void StartAlarm() {
        // The half second lets the popup finish appearing, so tests can expect full scale.
        Send(KREvents::Game__AlarmStart);
        RunSeconds(0.5f);
    }

    void SetTimeLeft(float seconds) {
        _alarm.Get<AlarmTimer>().Timer = seconds;
        RunFrames();
    }

    static SceneObject& Body() { return AlarmPopup("Body"); }
    static Text& Time() { return AlarmPopup("Body/Time").Require<Text>(); }

    Entity _alarm = GetWorld().NewEntity();
    Entity _bomb = GetWorld().NewEntity();
};

TEST_F(AlarmHudTest, TheTimeLeftReadsInWholeMinutesAndSeconds) {
    StartAlarm();
    EXPECT_EQ(Body().LocalScale(), kOne);
    // Parts of a second are dropped, not rounded: 61.9 reads 01:01, where rounding would give
    // 01:02.
    for (const auto& [seconds, text] : {std::pair(61.9f, "01:01"), {59.99f, "00:59"}, {0.0f, "00:00"}}) {
        SetTimeLeft(seconds);
        EXPECT_EQ(Time().GetText(), text);
    }
}

TEST_F(AlarmHudTest, AnAlarmWithoutALyingBombShowsNothing) {
    // The bomb still exists but has been picked up, and that is enough to keep the timer hidden.
    _bomb.Add<Pickupped>();
    StartAlarm();
    EXPECT_EQ(Body().LocalScale(), kZero);
}

TEST_F(AlarmHudTest, TheStopThatEveryFrameRepeatsHidesTheTimerOnce) {
    StartAlarm();
    _bomb.Destroy();  // From now on the level announces the stop in every frame.
    // If each repeated stop began the hiding anew, the scale might not get to zero in this time.
    RunSeconds(0.5f);
    EXPECT_EQ(Body().LocalScale(), kZero);
}

TEST_F(AlarmHudTest, TheWarningComesAndGoesWithTheThresholdAndEndsWithTheExpiry) {
    StartAlarm();
    // The tests place the threshold between 20 and 45 seconds without fixing its exact value.
    SetTimeLeft(20);
    EXPECT_EQ(Time().GetColor(), kWarning);
    RunSeconds(0.3f);
    EXPECT_GT(Body().LocalScale().x, 1);  // pulsing

    SetTimeLeft(45);
    EXPECT_EQ(Time().GetColor(), kWhite);
    // Leaving the warning must also undo the pulse, not just the colour.
    EXPECT_EQ(Body().LocalScale(), kOne);

    // Brings the warning back first, so the expiry has to end a pulse that is running.
    SetTimeLeft(10);
    Send(KREvents::Game__AlarmExpired);
    RunSeconds(1.5f);
    EXPECT_EQ(Body().LocalScale(), kZero);
}

TEST_F(AlarmHudTest, TheEndOfALevelRaisesNoWarningOnItsWayOut) {
    StartAlarm();
    // The popup is still closing when the alarm goes. A missing alarm must not be taken for one
    // with no time left, which would turn the text to the warning colour.
    Get<IKRUIService>().CloseScreen(KRScreens::Popups__AlarmTimer);
    _alarm.Delete<AlarmTimer>();  // The level's end takes the alarm away before its bomb.
    RunSeconds(0.5f);
    EXPECT_EQ(Time().GetColor(), kWhite);
}

TEST_F(AlarmHudTest, RevivesInQuickSuccessionAddUpOnTheBadge) {
    StartAlarm();
    const auto& badge = AlarmPopup("Bonus/Label").Require<Text>();
    Send(KREvents::Game__PlayerRevived);
    RunSeconds(1);
    EXPECT_EQ(badge.GetText(), "+00:15");
    EXPECT_EQ(AlarmPopup("Bonus").LocalScale(), kOne);
    // Sent while the badge is still up, so its 15 seconds join the first 15 instead of replacing
    // them.
    Send(KREvents::Game__PlayerRevived);
    RunSeconds(1);
    EXPECT_EQ(badge.GetText(), "+00:30");
    // Without another revive the badge goes away by itself.
    RunSeconds(3);
    EXPECT_EQ(AlarmPopup("Bonus").LocalScale(), kZero);
}

/// The mission's own start, from the lobby.
class AlarmFlowTest : public FlowTest {
protected:
    static bool IsShown(const KRScreen& screen) { return StateOf(screen) == KRScreenState::Shown; }
};

TEST_F(AlarmFlowTest, ABombLevelShowsItsAlarmUntilItIsLeft) {
    EnterLevel("Tutorial");
    RunSeconds(1);
    // This level shows no alarm, so the popup must not open with just any mission.
    EXPECT_FALSE(IsShown(KRScreens::Popups__AlarmTimer));
    LeaveLevel();

    EnterLevel("Bomb Tutorial");
    RunSeconds(1);
    EXPECT_TRUE(IsShown(KRScreens::Popups__AlarmTimer));
    RunSeconds(4);
    EXPECT_EQ(AlarmPopup("Body").LocalScale(), kOne);
    // Only the minutes are compared, as the exact seconds depend on how long entering the level
    // took.
    EXPECT_EQ(AlarmPopup("Body/Time").Require<Text>().GetText().substr(0, 3), "03:");

    LeaveLevel();
    EXPECT_FALSE(IsShown(KRScreens::Popups__AlarmTimer));
}

}  // namespace
}  // namespace game
