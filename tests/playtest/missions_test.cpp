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
#include "playtest/missions_fixture.h"

namespace playtest {
namespace {

constexpr float kPatience = 20 * 60;  // seconds of play
constexpr float kBombAlarm = 240;     // seconds that the bomb tutorial gives
constexpr float kAlarmGrace = 10;     // seconds of the mission's start and the alarm's last moment

constexpr int kFirstMissions = 9;
constexpr unsigned kSeeds = 3;

std::vector<Play> FirstMissions() {
    std::vector<Play> plays;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        for (int level = 0; level < kFirstMissions; ++level) plays.push_back({.seed = seed, .level = level});
    }
    return plays;
}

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
