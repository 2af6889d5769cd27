/*
 * Plays missions from entry to win, loss or departure and checks that waves, recruit, helicopter
 * drop and alarm work together. Enter loads the level, locks the player out of the fighting and
 * places the comrade drop, so each visit has to go through it. The objective is met by a request
 * instead of by play. The last test repeats visits and compares counts of entities and objects to
 * find anything left behind.
 */
#include "game/ids/comrades.h"
#include "game/ids/levels.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/camera/focus.h"
#include "game/model/levels/alarm.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objects/visibility.h"
#include "game/model/player/player.h"
#include "game/model/squad/squad.h"
#include "game/model/timelines/timelines.h"
#include "game/model/waves/waves.h"
#include "game/services/core/input_service.h"
#include "game/services/level/level_stats_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/systems/mission_test.h"
#include "support/object_count.h"

namespace game {
namespace {

/// The map of "Level 2", on a level that unlocks a comrade, with the tutorial behind the player.
class WholeMissionTest : public MissionTest {
protected:
    static constexpr const char* kLevelWithComrade = "Level 4";

    WholeMissionTest() {
        Levels().SetLevelComplete(true);
        // Completing the first level and moving on puts the tutorial in the past before another
        // level is chosen.
        Levels().AdvanceAfterWin();
        SelectLevel(kLevelWithComrade);
        // Only the scene is replaced; waves and the comrade to unlock are still those of the
        // selected level.
        LevelData().scene = Levels().GetLevelScene(KRLevels::Level_2);
    }

    void Enter() {
        EnterLevel();
        The<Player, Character, Spawned>().GetOrAdd<Lock>();  // Neither hurt nor hurting: the test does the killing.
        const Vec3 start = PositionOf(The<PlayerSpawnPoint>());
        // The drop lies 6 units south of the start, and the position is read back from the placed
        // object to be compared with the recruit's.
        _drop = PlaceObject(fmt::format(R"({{"extends": "templates/world/comrade_drop", "position": [{}, 0, {}]}})",
                                        start.x, start.z - 6))
                    .Position();
    }

    void MeetObjective() {
        GetWorld().NewEntity().Add<MissionItemCollectRequest>().Value = 100;
        RunFrames(2);
    }

    // Entities and scene objects are counted apart, as either could be left without the other.
    static std::pair<int, int> Census() { return {GetWorld().EntityCount(), test::ObjectCount()}; }

    Vec3 _drop;
};

TEST_F(WholeMissionTest, WavesComeUnseenThenTheHelicopterTheFinalWaveAndTheWin) {
    const int& finalWaves = Times(KREvents::Game__FinalWaveStarted);
    Enter();
    RunUntil([] { return CountOf<WaveUnit>() > 0; });
    RunFrames();
    // Looked at one frame after the first unit appears, when it must still be out of view.
    EXPECT_FALSE(The<WaveUnit>().Has<IsVisible>());
    RunUntil([] { return CountOf<WaveUnit, IsVisible>() > 0; });

    MeetObjective();
    const Entity recruit = The<Comrade, Spawned>();
    EXPECT_TRUE(Get<KRComradeService>().IsEquip(KRComrades::Buckshot));
    RunUntil([&] { return recruit.Has<Init>(); });
    EXPECT_LT(Distance(PositionOf(recruit), _drop), 1);
    EXPECT_EQ(finalWaves, 0);

    // The condition itself does the killing each time it is asked, so later waves fall too until
    // the level is won.
    RunUntil([] {
        for (Entity enemy : All<WaveUnit>()) Kill(enemy);
        return Levels().IsLevelCompleted();
    });
    EXPECT_EQ(finalWaves, 1);
}

TEST_F(WholeMissionTest, TheAlarmWaitsForTheOpeningAndItsExpiryIsRecordedAsTheLoss) {
    // Kept aside because selecting another level changes the level data, scene included.
    const KRScene map = LevelData().scene;
    SelectLevel("Bomb Tutorial");
    LevelData().scene = map;
    Place(R"("_Spawned": {})").Add<Bomb>();
    Enter();
    // Keeps a reference to the live timer. The opening lasts longer than 0.1 seconds, so a value
    // still above 0 at its end shows that the countdown was held.
    float& secondsLeft = The<AlarmTimer>().Get<AlarmTimer>().Timer = 0.1f;
    RunUntil([] { return CountOf<TimelinePlaying>() == 0; });
    EXPECT_GT(secondsLeft, 0);

    // Two seconds leave room for the remaining 0.1 and the grace after it.
    RunUntil([] { return Get<IKRLevelStatsService>().IsAlarmExpired(); }, 2);
    EXPECT_EQ(CountOf<FocusOnCameraTargetTag>(), 1);
}

TEST_F(WholeMissionTest, LeavingAtAnyMomentLeavesNothingBehind) {
    const auto flyFor = [&](float seconds) {
        MeetObjective();
        // A failed assertion here leaves only this lambda, and the visit goes on to leave the
        // level.
        ASSERT_EQ(CountOf<SpawnComradeOnLevelTimer>(), 1);
        RunSeconds(seconds);
    };
    // The first two take from the pools all that the others need.
    const std::function<void()> moments[] = {
        [&] { RunUntil([] { return CountOf<WaveUnit>() > 0; }); },
        [&] { flyFor(2); },  // On the rope.
        [&] {
            GetWorld().Create(MissionWinRequest{});
            RunSeconds(3);
            ASSERT_EQ(CountOf<TimelinePlaying>(), 1);
        },
        [&] { ASSERT_EQ(CountOf<TimelinePlaying>(), 1); },
        [&] { flyFor(0.5f); },
    };
    // The first wave is due at once, so the visits that wait for a unit do not sit through a
    // delay.
    LevelData().usualWaves.front().delayTime = 0;

    std::pair<int, int> afterSecond;
    for (int visit = 1; visit <= 20; ++visit) {
        SCOPED_TRACE(visit);
        Enter();
        ASSERT_FALSE(The<WavesProgression>().Get<WavesProgression>().IsFinalWave);
        // Twenty visits go through the five moments four times: visit 1 takes the first, visit 5
        // the last and visit 6 the first again.
        moments[(visit - 1) % std::size(moments)]();
        LeaveLevel();
        // The call fills in the slot where the recruit was put. Emptying it lets the next visit
        // win the same comrade anew.
        if (int slot = 0; Get<KRComradeService>().IsEquip(KRComrades::Buckshot, slot)) {
            Get<KRComradeService>().Unequip(slot);
        }

        EXPECT_TRUE(Get<IInputService>().IsActive());
        EXPECT_EQ(CountOf<Spawned>() + CountOf<InitDelayTimer>() + CountOf<FocusOnCameraTargetTag>(), 0);
        // The pools have grown as far as they need to by now, so each later visit has to end on
        // exactly these counts.
        if (visit == 2) afterSecond = Census();
        if (visit > 2) {
            ASSERT_EQ(Census(), afterSecond);
        }
    }
}

}  // namespace
}  // namespace game
