/*
 * Plays levels through the level service and checks how wins move the campaign on, how the map is
 * divided by bosses, and what a level's waves, modifiers and loot cases come to. The selected
 * level and the current level are separate: finishing acts on the selection, while progress moves
 * only when the current level is won. The general tests use the real campaign, and a derived
 * fixture puts a campaign of a single level in its place.
 */
#include "game/services/level/level_service.h"
#include "game/game_test.h"
#include "game/ids/levels.h"
#include "game/ids/tags.h"
#include "game/model/levels/alarm.h"
#include "game/model/levels/level.h"
#include "game/services/core/save_service.h"
#include "game/services/level/factories.h"
#include "game/services/level/level_stats_service.h"
#include "support/campaign.h"

namespace game {
namespace {

class LevelServiceTest : public GameTest {
protected:
    static IKRLevelService& Levels() { return Get<IKRLevelService>(); }
    // The level is an index from 0, the mission a number from 1.
    static std::pair<int, int> Progress() { return {Levels().GetCurrentLevel(), Levels().GetCurrentMission()}; }

    // Reports the result and then asks to advance, after a loss as well, so it is left to the
    // service to decide whether progress moves.
    static void FinishSelected(bool isWon) {
        Levels().SetLevelComplete(isWon, Levels().GetSelectedKRLevel());
        Levels().AdvanceAfterWin();
    }
};

TEST_F(LevelServiceTest, WinningTheCurrentLevelAdvancesForGood) {
    Levels().SetLevelsCameraMoved();
    FinishSelected(true);
    // Advancing does not move the selection, which stays on the level just won until a restart or
    // ResetSelection.
    EXPECT_EQ(Levels().GetSelectedKRLevel(), KRLevels::Tutorial);

    Restart();
    EXPECT_EQ(Progress(), std::pair(1, 2));
    EXPECT_EQ(Levels().GetSelectedKRLevel(), Levels().GetKRLevel(1));
    EXPECT_TRUE(Levels().IsLevelCompleted(KRLevels::Tutorial));
    EXPECT_FALSE(Levels().IsLevelCompleted());
    // The flag set at the top of the test does not outlast the win and the restart.
    EXPECT_FALSE(Levels().IsLevelMapMoved());
}

TEST_F(LevelServiceTest, ALossAReplayAndAnExtraLevelDoNotAdvance) {
    FinishSelected(true);
    // The selection is still on the level already won, so this second win is a replay.
    // ResetSelection then moves to the current level, which is lost.
    FinishSelected(true);
    Levels().ResetSelection();
    FinishSelected(false);
    Levels().SelectExtraLevel(KRLevels::Level_39);
    FinishSelected(true);

    EXPECT_EQ(Progress(), std::pair(1, 2));
    EXPECT_FALSE(Levels().IsLevelCompleted(KRLevels::Level_2));
    EXPECT_TRUE(Levels().IsLevelCompleted(KRLevels::Level_39));
}

TEST_F(LevelServiceTest, MissionsGoOnAfterTheLastLevelEvenFromALongerCampaignsSave) {
    // An index past the end is brought back to the last level. A further win leaves the level
    // there and raises only the mission: with 40 levels the start is level 39 and mission 40, and
    // two wins give 39 and 42.
    Restart([] { Preferences::Get().SetInt("CurrentLevel", 99); });
    FinishSelected(true);
    FinishSelected(true);
    const int last = test::CampaignLength() - 1;
    EXPECT_EQ(Progress(), std::pair(last, last + 3));  // missions count on from the last level
}

TEST_F(LevelServiceTest, AStretchOfTheMapEndsAtTheNextBoss) {
    const int bruiser = test::CampaignIndexOf("Bruiser"), cardsharp = test::CampaignIndexOf("Cardsharp");
    const int last = test::CampaignLength() - 1;
    const struct {
        int index, bossLevel, lastOfSegment;
        // A boss level belongs to the stretch that it ends, and the level after it begins the next
        // one. Behind the last boss there is no boss level, hence -1 and an absent tag, and the
        // stretch runs to the end of the campaign.
        KRTag boss;
    } cases[] = {{0, bruiser, bruiser, KRTags::Enemies__boss_01},
                 {bruiser, bruiser, bruiser, KRTags::Enemies__boss_01},
                 {bruiser + 1, cardsharp, cardsharp, KRTags::Enemies__boss_02},
                 {cardsharp + 1, -1, last, {}}};
    for (const auto& [index, bossLevel, lastOfSegment, boss] : cases) {
        EXPECT_EQ(Levels().GetNearestBossLevel(index), bossLevel);
        EXPECT_EQ(Levels().GetLastSegmentLevel(index), lastOfSegment);
        EXPECT_EQ(Levels().GetClosestBoss(index), boss);
    }
}

class SmallCampaignTest : public LevelServiceTest {
protected:
    // Replaces the campaign with one level that has two usual waves, a final wave of 3 + 4 units
    // and two alarm modifiers of the same type, 90 before 45. A modifier without fields is written
    // as its bare type name.
    SmallCampaignTest() {
        Restart([] {
            Provide("databases/levels", R"({"type": "KRLevelDatabase", "levelsSequence": ["Tutorial"], "levels": [
              {"name": "Tutorial", "id": "8f628a1f-160f-4b40-9875-c67e68ed1cee", "levelData": {
                "modifiers": [{"type": "AlarmLevelModify", "alarmTime": 90}, "DropDisableLevelModify",
                              {"type": "AlarmLevelModify", "alarmTime": 45}],
                "usualWaves": [{"delayTime": 1}, {"delayTime": 2}],
                "finalWave": {"enemiesData": [{"count": 3}, {"count": 4}]}}}]})");
        });
    }
};

TEST_F(SmallCampaignTest, UsualWavesGoRoundAndAnUnknownLevelHasNone) {
    // The third delay is the first one again, because the index goes round after the second wave.
    for (const float delay : {1.0f, 2.0f, 1.0f}) {
        EXPECT_EQ(Levels().GetUsualWaveDelay(), delay);
        Levels().IncreaseWaveIndex();
    }
    EXPECT_EQ(Levels().GetCountOfFinalWavesUnits(), 7);

    // The campaign above does not contain this level, so its waves are absent and the delay falls
    // back to 0 instead of failing.
    Levels().SelectExtraLevel(KRLevels::Level_39);
    EXPECT_FALSE(Levels().IsWavesExist());
    EXPECT_EQ(Levels().GetUsualWaveDelay(), 0);
}

TEST_F(SmallCampaignTest, TheFirstModifierOfATagReplacesTheLevelsComponent) {
    const Entity level = GetWorld().NewEntity();
    // The level already has a timer of 1 before the modifiers are attached. It must give way to
    // 90, and the later 45 must not replace that.
    level.Add<AlarmTimer>().Timer = 1;
    for (const ILevelModify* modify : Levels().GetLevelModify(KRLevels::Tutorial)) {
        LevelModifyFactoryService::Attach(level, modify);
    }
    EXPECT_EQ(level.Get<AlarmTimer>().Timer, 90);
    EXPECT_TRUE(level.Has<DropDisable>());
    EXPECT_TRUE(Levels().GetLevelMode(KRLevels::Tutorial).IsAbsent());
}

using LevelStatsServiceTest = GameTest;

TEST_F(LevelStatsServiceTest, KeepsTheBestCountOfLootCasesOfEachLevel) {
    for (const int opened : {1, 3, 2}) {
        auto& stats = Get<IKRLevelStatsService>();
        // Each round counts from zero only because ResetLevelData ended the one before; without it
        // the second round would read 1 + 3 = 4. Saving has to come before that reset, or there
        // would be nothing left to save.
        for (int i = 0; i < opened; ++i) stats.IncreaseCollectedLootCases(KRTags::LootCases__Small);
        EXPECT_EQ(stats.GetCollectedCountOfLootCases(), opened);
        stats.SaveLootCasesData(KRLevels::Level_2);
        stats.ResetLevelData();
    }

    Restart();
    const auto& stats = Get<IKRLevelStatsService>();
    // The rounds saved 1, 3 and 2, so the later and smaller 2 has not overwritten the best. A
    // level without a record reads as 0.
    EXPECT_EQ(stats.GetCountOfCollectedLootCasesOnLevel(KRLevels::Level_2, KRTags::LootCases__Small), 3);
    EXPECT_EQ(stats.GetCountOfCollectedLootCasesOnLevel(KRLevels::Level_4, KRTags::LootCases__Small), 0);
}

}  // namespace
}  // namespace game
