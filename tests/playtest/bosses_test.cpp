#include <gmock/gmock.h>

#include "game/model/boss/boss.h"
#include "game/model/guidance/notifications.h"
#include "korvane/ecs/object_refs.h"
#include "korvane/physics/trigger_casts.h"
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

// Nothing happens until the squad reaches the boss's zone, so a marker stands over the zone from the mission's first
// second on, with an arrow at the border while the zone is out of sight; it goes once the zone has fired.
TEST(BossStartTest, TheWayToTheBossIsShownFromTheStart) {
    constexpr float kFirstSecond = 1;
    constexpr float kWalk = 120;  // seconds of play at most to reach the zone
    SavedGame save;
    save.WinLevelsBefore(test::CampaignIndexOf("Bruiser"));
    save.InMission([&](Robot& hands) {
        World& world = hands.Run().GetWorld();
        const auto zone = [&] { return world.Query<With<game::ActivateBossZone>>().First(); };
        hands.Wait(kFirstSecond);
        ASSERT_TRUE(zone());
        ASSERT_TRUE(zone()->Has<game::TargetNotificationActivated>());
        const auto marker = world.Unpack(zone()->Get<game::TargetNotificationActivated>().NotificatorPackedEntity);
        EXPECT_TRUE(marker && ObjectOf(*marker).IsActiveInHierarchy());

        for (float played = 0; played < kWalk && zone()->Has<korvane::KRTrigger3D_Active>(); ++played) {
            ASSERT_EQ(Bot(hands).PlayFor(1), MissionOutcome::Running);
        }
        ASSERT_FALSE(zone()->Has<korvane::KRTrigger3D_Active>());  // It fired.
        hands.Wait(kFirstSecond);
        EXPECT_FALSE(zone()->Has<game::TargetNotificationActivated>());
    });
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossesTest,
                         testing::Values(Bout{.seed = 1, .level = "Bruiser"}, Bout{.seed = 2, .level = "Bruiser"},
                                         Bout{.seed = 1, .level = "Cardsharp"}, Bout{.seed = 2, .level = "Cardsharp"}));

}  // namespace
}  // namespace playtest
