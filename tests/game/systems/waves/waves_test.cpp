/*
 * Plays whole waves of enemies in a small yard and checks their order, spawn points, countdowns,
 * kill count and victory. The constructor writes two usual waves and a final one into the level
 * data, and a test may change them before Start sends the mission and wave events. From then on
 * the usual waves repeat until MeetObjective brings the final one. Each group of enemies has its
 * own level number from 0 to 3, so an enemy's level tells which wave it came from. NextEnemy steps
 * the game from one spawn to the next.
 */
#include "game/model/waves/waves.h"
#include "engine/core/list.h"
#include "game/ids/tags.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objects/visibility.h"
#include "game/services/core/trackable_timers_service.h"
#include "game/systems/mission_test.h"
#include "korvane/core/extensions.h"
#include "support/expected_errors.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

/// The waves go for a dummy at the origin, so nobody fights.
class WavesTest : public MissionTest {
protected:
    static constexpr Vec3 kUsualPoint{30, 0, 0};
    static constexpr Vec3 kFinalPoint{-30, 0, 0};

    WavesTest() {
        LoadYard();
        Place(R"("_WaveTarget": {}, "_Spawned": {})");
        // Usual waves give levels 0, 0, 1 and then 2; the final wave gives two enemies of level 3.
        // No level occurs in two groups.
        LevelData().usualWaves = {Wave({Thugs(2, 0), Thugs(1, 1)}), Wave({Thugs(1, 2)})};
        LevelData().finalWave = Wave({Thugs(2, 3)});
    }

    static SpawnEnemyData Thugs(int count, int level) { return {KRTags::Enemies__melee_01, count, level}; }
    static WaveData Wave(std::vector<SpawnEnemyData> enemies) { return {1, 0.5f, 0.2f, std::move(enemies)}; }

    void PlaceUsualPoint(Vec3 position = kUsualPoint) { Place(R"("_EnemySpawnPoint": {})", position); }
    void PlaceFinalPoint() { Place(R"("_EnemySpawnPoint": {}, "_FinalSpawnPoint": {})", kFinalPoint); }

    void Start() {
        Send(KREvents::Game__StartMission);
        Send(KREvents::Game__StartWaves);
    }

    void MeetObjective() {
        // The request is an entity of its own, worth one collected item, and the frames after it
        // let the systems consume it.
        GetWorld().NewEntity().Add<MissionItemCollectRequest>().Value = 1;
        RunFrames(2);
    }

    /// Runs until another enemy of a wave is there.
    Entity NextEnemy() {
        // Enemies present at the call are noted first, so one that has already spawned is not
        // returned. Call it before the spawn that is wanted. Should several appear in one frame,
        // the last one iterated is returned.
        std::vector<Entity> known;
        for (Entity enemy : All<WaveUnit>()) known.push_back(enemy);
        std::optional<Entity> newest;
        RunUntil([&] {
            for (Entity enemy : All<WaveUnit>()) {
                if (!Contains(known, enemy)) newest = enemy;
            }
            return newest.has_value();
        });
        return *newest;
    }

    // Null when no timer with that tag is running, which the tests use as the sign that a
    // countdown has ended.
    static LiveTimer Shown(const KRTag& timerTag) { return Get<TrackableTimersService>().GetTimer(timerTag); }
};

TEST_F(WavesTest, UsualWavesTakeTurnsFromTheirOwnPoints) {
    // A reference to a running count, so later checks see events sent after this line.
    const int& warnings = Times(KREvents::Game__StartWavePreparation);
    PlaceFinalPoint();
    PlaceUsualPoint();
    Start();
    // A second start while the waves run must not begin them again, hence the single warning
    // below.
    Send(KREvents::Game__StartWaves);
    RunSeconds(1.4f);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(CountOf<WaveUnit>(), 0);

    std::vector<int> enemyLevels;
    while (enemyLevels.size() < 5) {
        const Entity enemy = NextEnemy();
        EXPECT_LT(DistanceXZ(PositionOf(enemy), kUsualPoint), 1);
        enemyLevels.push_back(enemy.Get<EnemyLevel>().value);
    }
    // The two usual waves hold 3 + 1 = 4 enemies, so the fifth is the first wave coming round
    // again. That makes three preparations: first wave, second wave, first wave.
    EXPECT_THAT(enemyLevels, ElementsAre(0, 0, 1, 2, 0));
    EXPECT_EQ(warnings, 3);
}

TEST_F(WavesTest, TheObjectiveBringsTheFinalWaveAndOnlyItsDeadWin) {
    const Progress& kills = ProgressOf(KREvents::Game__FinalWaveUnitKilled);
    const int& wins = Times(KREvents::Game__MissionWon);
    PlaceUsualPoint();
    PlaceFinalPoint();
    Start();
    const Entity earlyDead = NextEnemy();
    const Entity straggler = NextEnemy();
    Kill(earlyDead);
    MeetObjective();

    const Entity first = NextEnemy();
    const Entity second = NextEnemy();
    EXPECT_LT(DistanceXZ(PositionOf(second), kFinalPoint), 1);
    // The straggler came from a usual wave, so its death must not count towards the final wave's
    // two.
    Kill(straggler);
    Kill(first);
    RunSeconds(5);
    EXPECT_EQ(wins, 0);
    // Only the second enemy is left after five seconds, so the usual waves have stopped sending.
    EXPECT_EQ(CountOf<WaveUnit>(), 1);

    Kill(second);
    RunSeconds(1);
    // Pairs of killed and total, starting with the announcement of 0 out of 2.
    EXPECT_THAT(kills, ElementsAre(Pair(0, 2), Pair(1, 2), Pair(2, 2)));
    EXPECT_EQ(wins, 1);
    EXPECT_TRUE(Levels().IsLevelCompleted(Levels().GetSelectedKRLevel()));
}

/// A tag without an enemy's record, as content that names the wrong one would give.
TEST_F(WavesTest, AKindThatCanNeverBeSentInIsReportedOnceAndTheFinalWaveEndsWithoutIt) {
    // Three that cannot be sent and one that can, so the wave is first announced with a total of
    // 4.
    LevelData().finalWave = Wave({{KRTags::Items__Cash, 3, 0}, Thugs(1, 3)});
    const Progress& kills = ProgressOf(KREvents::Game__FinalWaveUnitKilled);
    const int& wins = Times(KREvents::Game__MissionWon);
    // With no usual point the usual waves send nobody, so the next enemy must be the final wave's
    // thug.
    PlaceFinalPoint();
    const test::ExpectedErrors errors;
    Start();
    MeetObjective();
    const Entity thug = NextEnemy();
    RunSeconds(2);
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("The wave cannot send 'Items/Cash', and leaves it out: it "
                                                         "has no record in databases/enemies.json")));
    Kill(thug);
    RunSeconds(1);
    // The total falls from 4 to 1 once the three are given up. Otherwise one kill could not
    // complete the wave.
    EXPECT_THAT(kills, ElementsAre(Pair(0, 4), Pair(0, 1), Pair(1, 1)));
    EXPECT_EQ(wins, 1);
}

TEST_F(WavesTest, AnEmptyWaveIsPassedAndOneWithoutAPointWaitsForIt) {
    LevelData().usualWaves.front().enemiesData.clear();
    PlaceFinalPoint();
    Start();
    RunSeconds(5);
    // The final point is there, yet a usual wave does not borrow it.
    EXPECT_EQ(CountOf<WaveUnit>(), 0);

    PlaceUsualPoint();
    RunFrames();
    // Level 2 belongs to the second wave, so the emptied first one was passed over.
    EXPECT_EQ(The<WaveUnit>().Get<EnemyLevel>().value, 2);
}

TEST_F(WavesTest, EnemiesComeFromHiddenPointsOrElseFromTheNearest) {
    PlaceObject(R"({"position": [0, 30, -10], "rotation": [70, 0, 0],
                    "components": {"KREntity": {}, "Camera": {}, "_MainCamera": {}, "_CameraRef": {"instance": "."}}})");
    // Both points are in the camera's view, 9 and 4 away from the origin, so the second is
    // expected.
    PlaceUsualPoint({0, 0, 9});
    PlaceUsualPoint({4, 0, 0});
    Start();
    const Entity seen = NextEnemy();
    EXPECT_LT(DistanceXZ(PositionOf(seen), {4, 0, 0}), 1);
    RunFrames();
    EXPECT_TRUE(seen.Has<IsVisible>());

    // This point, 30 to the side, is out of view and is now preferred to the two nearer ones.
    PlaceUsualPoint();
    for (int i = 0; i < 5; ++i) {
        const Entity enemy = NextEnemy();
        RunFrames();
        EXPECT_FALSE(enemy.Has<IsVisible>());
    }
}

TEST_F(WavesTest, NoCountdownOutlivesItsWave) {
    PlaceUsualPoint();
    Start();
    RunUntil([] { return Shown(KRTags::Timers__SpawnTimer) != nullptr; });
    // The objective interrupts the usual wave in the middle of its spawn countdown.
    MeetObjective();
    EXPECT_FALSE(Shown(KRTags::Timers__SpawnTimer));

    for (const KRTag& tag : {KRTags::Timers__DelayTimer, KRTags::Timers__PreparationTimer}) {
        RunUntil([&] { return Shown(tag) != nullptr; });
        // The level is finished while the loop is paused, so the cleanup must not depend on a
        // running game.
        Send(KREvents::Game__PauseGameLoop);
        Send(KREvents::Game__FinishLevel);
        RunFrames();
        EXPECT_FALSE(Shown(tag));
        EXPECT_EQ(CountOf<TrackableWaveTimer>() + CountOf<WavesProgression>(), 0);
        // Gives the next pass a fresh mission in which to wait for its timer.
        Start();
    }
}

TEST_F(WavesTest, APauseAndTheTutorialsWaitingCivilianHoldTheWaves) {
    PlaceUsualPoint();
    const Entity civilian = Place(R"("_Draggable": {})");
    Start();
    RunSeconds(3);
    // A civilian that is not yet busy keeps even the first countdown from starting.
    EXPECT_EQ(CountOf<TrackableWaveTimer>(), 0);

    civilian.Add<IsBusy>();
    RunFrames(5);
    Send(KREvents::Game__PauseGameLoop);
    RunSeconds(3);
    // Enemies are counted here, not timers, since a countdown may already exist when the pause
    // comes.
    EXPECT_EQ(CountOf<WaveUnit>(), 0);
    Send(KREvents::Game__ResumeGameLoop);
    NextEnemy();
}

}  // namespace
}  // namespace game
