#include <gmock/gmock.h>

#include "game/ids/tags.h"
#include "game/model/objectives/level_items.h"
#include "game/services/meta/temporary_item_service.h"
#include "playtest/bot.h"
#include "playtest/saved_game.h"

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
    /// With the comrades that those levels brought and who stay in the squad.
    void WinLevelsBefore(int count) const { _save.WinLevelsBefore(count); }

    template <class Play>
    void InMission(Play play) const {
        _save.InMission(play);
    }

private:
    SavedGame _save{GetParam().seed};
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
