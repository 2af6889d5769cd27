#include <gmock/gmock.h>

#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/model/comrades/comrade_database.h"
#include "game/model/objectives/level_items.h"
#include "game/root/start.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "playtest/bot.h"
#include "playtest/errands.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

constexpr float kPatience = 20 * 60;  // seconds of play
constexpr float kBombAlarm = 240;     // seconds that the bomb tutorial gives
constexpr float kAlarmGrace = 10;     // seconds of the mission's start and the alarm's last moment

constexpr int kFirstMissions = 9;
constexpr unsigned kSeeds = 3;

/// A mission of the campaign, by its level's place in the sequence, with a seed.
struct Play {
    unsigned seed = 1;
    int level = 0;
};

void PrintTo(const Play& play, std::ostream* out) { *out << "level " << play.level << ", seed " << play.seed; }

std::vector<Play> FirstMissions() {
    std::vector<Play> plays;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        for (int level = 0; level < kFirstMissions; ++level) plays.push_back({.seed = seed, .level = level});
    }
    return plays;
}

/// The bot on whole missions of the real game, each from a save that has won the levels before it.
class MissionsTest : public testing::TestWithParam<Play> {
protected:
    RunSettings Settings() const {
        RunSettings settings;
        settings.engine.saveFolder = _save.Path();
        settings.engine.seed = GetParam().seed;
        return settings;
    }

    /// Records the first `count` levels as won, as the result screen does, with the comrades that they brought and who
    /// stay in the squad.
    void WinLevelsBefore(int count) const {
        GameRun run(Settings());
        StartGame();
        Robot(run).ReachLobby();
        auto& levels = GameRun::Get<IKRLevelService>();
        while (levels.GetCurrentLevel() < count) {
            levels.SelectLevelIndex(levels.GetCurrentLevel());
            levels.SetLevelComplete(true, levels.GetKRLevel(levels.GetCurrentLevel()));
            levels.AdvanceAfterWin();
        }
        EnlistComrades(levels);
    }

    static void EnlistComrades(const IKRLevelService& levels) {
        auto& comrades = GameRun::Get<KRComradeService>();
        int slot = 0;
        for (const KRComradeContainer& record : GameRun::Get<KRComradeDatabase>().comrades) {
            const KRComradeData& data = record.comradeData;
            if (slot == KRComradeService::kSlotsInDeck || !levels.IsLevelCompleted(data.canUnlockOnLevel) ||
                !data.equippedAfterUnlock) {
                continue;
            }
            const auto comrade = KRComrade::FromContainer(record);
            comrades.Unlock(comrade);
            comrades.Equip(comrade, slot++);
        }
    }

    /// Enters the current level from the lobby, and hands it to `play`.
    template <class Play>
    void InMission(Play play) const {
        GameRun run(Settings());
        StartGame();
        Robot hands(run);
        hands.ReachLobby();
        EnterLevel(hands);
        play(hands);
    }

private:
    test::TemporaryFolder _save;
};

TEST_P(MissionsTest, TheBotFreesTheHostagesBehindADoorAWallAndAKeyCard) {
    WinLevelsBefore(1);
    InMission([](Robot& hands) {
        EXPECT_EQ(Bot(hands).Play(kPatience), MissionOutcome::Won);
        EXPECT_GT(GameRun::Get<TemporaryItemService>().GetCount(KRTags::Items__Cash), 0);
        const auto keyRing = hands.Run().GetWorld().Query<With<CollectedItemsData>>().First();
        ASSERT_TRUE(keyRing);
        EXPECT_TRUE(keyRing->Get<CollectedItemsData>().Items.Contains(KRTags::Items__KeyCard));
    });
}

TEST_P(MissionsTest, StandingStillLosesTheBombMissionToTheAlarm) {
    WinLevelsBefore(5);
    InMission([](Robot& hands) {
        hands.Wait(kBombAlarm + kAlarmGrace);
        EXPECT_EQ(hands.Run().Outcome(), MissionOutcome::AlarmExpired);
    });
}

/// Each of the first missions, from hostages to bombs and bio-bombs, can be won without upgrading the squad.
class FirstMissionsTest : public MissionsTest {};

TEST_P(FirstMissionsTest, TheBotWinsEachOfThem) {
    WinLevelsBefore(GetParam().level);
    InMission([](Robot& hands) { EXPECT_EQ(Bot(hands).Play(kPatience), MissionOutcome::Won); });
}

INSTANTIATE_TEST_SUITE_P(Seeds, MissionsTest, testing::Values(Play{.seed = 1}, Play{.seed = 2}, Play{.seed = 3}));
INSTANTIATE_TEST_SUITE_P(Levels, FirstMissionsTest, testing::ValuesIn(FirstMissions()));

}  // namespace
}  // namespace playtest
