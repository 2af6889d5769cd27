#include <gmock/gmock.h>

#include "game/model/boss/boss.h"
#include "playtest/bot.h"
#include "playtest/saved_game.h"
#include "support/campaign.h"

namespace playtest {
namespace {

constexpr float kPatience = 20 * 60;  // seconds of play
constexpr int kLevelsPerUpgrade = 3;  // won levels whose rewards pay for a level of every worn piece of gear

/// A boss level, by its name, with a seed.
struct Bout {
    unsigned seed = 1;
    const char* level = "";
};

void PrintTo(const Bout& bout, std::ostream* out) { *out << bout.level << ", seed " << bout.seed; }

/// Each boss, from a save that has won the levels before it, with the comrades that they brought and the gear that
/// their rewards paid for.
class BossesTest : public testing::TestWithParam<Bout> {
protected:
    SavedGame _save{GetParam().seed};
};

TEST_P(BossesTest, TheBotBeatsTheBossThroughAllItsPhases) {
    const int level = test::CampaignIndexOf(GetParam().level);
    _save.WinLevelsBefore(level);
    _save.RaiseGear(level / kLevelsPerUpgrade);
    _save.InMission([](Robot& hands) {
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
                         testing::Values(Bout{.seed = 1, .level = "Bruiser"}, Bout{.seed = 2, .level = "Bruiser"},
                                         Bout{.seed = 1, .level = "Cardsharp"}, Bout{.seed = 2, .level = "Cardsharp"}));

}  // namespace
}  // namespace playtest
