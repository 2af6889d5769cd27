/*
 * Checks the alarm's countdown, the second of grace after it, and what pauses, refills or stops
 * them. The constructor starts a bomb mission and cuts the time to 2 seconds, so an undisturbed
 * alarm expires at about 3.
 */
#include "game/model/levels/alarm.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/model/timelines/timelines.h"
#include "game/systems/mission_test.h"

namespace game {
namespace {

class AlarmTest : public MissionTest {
protected:
    AlarmTest() {
        SelectLevel("Bomb Tutorial");
        Place(R"("_Spawned": {})").Add<Bomb>();
        Send(KREvents::Game__StartMission);
        // Set after the start of the mission, which brings the timer into being.
        SecondsLeft() = 2;
    }

    static float& SecondsLeft() { return The<AlarmTimer>().Get<AlarmTimer>().Timer; }

    const int& _expiries = Times(KREvents::Game__AlarmExpired);
};

TEST_F(AlarmTest, ExpiresAfterASecondOfGraceAndAReviveWindsItUp) {
    // 2 seconds and 1 of grace make 3: nothing yet at 2.9, and a single expiry by 4.9.
    RunSeconds(2.9f);
    EXPECT_EQ(_expiries, 0);
    RunSeconds(2);
    EXPECT_EQ(_expiries, 1);

    Send(KREvents::Game__PauseGameLoop);
    // Revived inside the pause, so hardly any of the bonus has run off when it is compared.
    Get<IKREventsService>().Broadcast(KREvents::Game__PlayerRevived);
    Send(KREvents::Game__ResumeGameLoop);
    EXPECT_NEAR(SecondsLeft(), Levels().GetReviveBonusAlarmTimer(), 0.05f);
    RunUntil([&] { return _expiries == 2; });
}

TEST_F(AlarmTest, APauseHoldsItAndACutSceneHoldsAllButTheGrace) {
    Send(KREvents::Game__PauseGameLoop);
    RunSeconds(1);
    Send(KREvents::Game__ResumeGameLoop);
    const Entity cutScene = GetWorld().Create(TimelinePlaying{});
    RunSeconds(1);
    EXPECT_NEAR(SecondsLeft(), 2, 0.05f);

    cutScene.Destroy();
    RunUntil([] { return CountOf<FakeAlarmDelay>() == 1; });
    // This cut scene begins within the grace, which runs on regardless and is over after 1.1
    // seconds.
    GetWorld().Create(TimelinePlaying{});
    RunSeconds(1.1f);
    EXPECT_EQ(_expiries, 1);
}

TEST_F(AlarmTest, DefusingTheLastBombInTheGraceStopsItForGood) {
    const int& stops = Times(KREvents::Game__AlarmStop);
    RunSeconds(2.5f);
    EXPECT_EQ(stops, 0);
    The<Bomb>().Add<Pickupped>();
    RunFrames();
    // With the bomb already taken, a revival must not set the alarm going again.
    Send(KREvents::Game__PlayerRevived);
    RunSeconds(3);
    EXPECT_GT(stops, 0);
    EXPECT_EQ(_expiries, 0);
}

TEST_F(AlarmTest, EndsWithTheLevel) {
    Send(KREvents::Game__FinishLevel);
    RunSeconds(4);
    EXPECT_EQ(_expiries, 0);
}

}  // namespace
}  // namespace game
