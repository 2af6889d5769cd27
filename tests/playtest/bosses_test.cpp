#include <gmock/gmock.h>

#include "game/model/boss/boss.h"
#include "playtest/bot.h"
#include "playtest/missions_fixture.h"

namespace playtest {
namespace {

constexpr float kPatience = 20 * 60;  // seconds of play

constexpr int kLevelsPerUpgrade = 3;  // won levels whose rewards pay for a level of every worn piece of gear

constexpr int kBruiser = 9;     // the level's place in the sequence: mission 10
constexpr int kCardsharp = 19;  // mission 20

/// Each boss, from a save that has won the levels before it and keeps the comrades that they brought.
class BossesTest : public MissionsTest {};

TEST_P(BossesTest, TheBotBeatsTheBossThroughAllItsPhases) {
    WinLevelsBefore(GetParam().level, GetParam().level / kLevelsPerUpgrade);
    InMission([](Robot& hands) {
        EXPECT_EQ(Bot(hands).Play(kPatience), MissionOutcome::Won);
        // Won by the fight's own end, not by anything else of the level.
        const auto fight = hands.Run().GetWorld().Query<With<game::BossFightProgression>>().First();
        ASSERT_TRUE(fight);
        const auto& progression = fight->Get<game::BossFightProgression>();
        EXPECT_GT(progression.MaxPhaseIndex, 2);
        EXPECT_EQ(progression.CurrentPhaseIndex, progression.MaxPhaseIndex + 1);
    });
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossesTest,
                         testing::Values(Play{.seed = 1, .level = kBruiser}, Play{.seed = 2, .level = kBruiser},
                                         Play{.seed = 1, .level = kCardsharp}, Play{.seed = 2, .level = kCardsharp}));

}  // namespace
}  // namespace playtest
