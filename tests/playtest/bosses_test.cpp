#include <gmock/gmock.h>

#include "game/model/boss/boss.h"
#include "playtest/bot.h"
#include "playtest/missions_fixture.h"

namespace playtest {
namespace {

constexpr float kPatience = 20 * 60;  // seconds of play

constexpr int kBruiser = 9;     // the level's place in the sequence: mission 10
constexpr int kCardsharp = 19;  // mission 20

/// Each boss, from a save that has won the levels before it and keeps the comrades that they brought.
class BossesTest : public MissionsTest {};

TEST_P(BossesTest, TheBotBeatsTheBossThroughAllItsPhases) {
    WinLevelsBefore(GetParam().level);
    InMission([](Robot& hands) {
        EXPECT_EQ(Bot(hands).Play(kPatience), MissionOutcome::Won);
    });
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossesTest,
                         testing::Values(Play{.seed = 1, .level = kBruiser}, Play{.seed = 2, .level = kBruiser},
                                         Play{.seed = 1, .level = kCardsharp}, Play{.seed = 2, .level = kCardsharp}));

}  // namespace
}  // namespace playtest
namespace playtest {
namespace {
class BossDiag : public MissionsTest {};
TEST_P(BossDiag, Look) {
    WinLevelsBefore(GetParam().level);
    InMission([](Robot& hands) {
        for (int i = 0; i < 60 && hands.Run().Outcome() == MissionOutcome::Running; ++i) {
            try {
                Bot(hands).Play(3);
            } catch (const std::exception&) {
            }
            hands.Run().SavePicture(fmt::format("/tmp/boss_shots/bot_{:02}.png", i));
            const auto boss = hands.Run().GetWorld().Query<With<game::BossFightProgression>>().First();
            fmt::print("t {} outcome {} phase {}\n", i * 3, static_cast<int>(hands.Run().Outcome()),
                       boss ? boss->Get<game::BossFightProgression>().CurrentPhaseIndex : -1);
        }
    });
}
INSTANTIATE_TEST_SUITE_P(D, BossDiag, testing::Values(Play{.seed = 1, .level = 9}, Play{.seed = 1, .level = 19}));
}
}
