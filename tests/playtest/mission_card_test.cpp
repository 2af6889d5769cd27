#include <gmock/gmock.h>

#include <map>
#include <set>
#include <string>

#include "engine/ui/text.h"
#include "game/ids/screens.h"
#include "game/model/battle/death.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/spawning/spawn_points.h"
#include "korvane/ui/ui_service.h"
#include "playtest/bot.h"
#include "playtest/robot.h"
#include "playtest/saved_game.h"

namespace playtest {
namespace {

constexpr float kPatience = 20 * 60;  // seconds of play
constexpr Habits kPlayer{.watchesAdverts = true};

/// The bounty that each enemy whom the map posts (a one-time spawn point's) pays as it falls, and how many the map
/// posts; the waves' enemies are left out.
class PostedBounty {
public:
    void Look(World& world) {
        for (Entity point : world.Query<With<SpawnPoint, SpawnPointOneTime>, Without<PlayerSpawnPoint>>()) {
            const PackedEntity posted = point.Get<SpawnPoint>().alivePackedEntity;
            const auto enemy = world.Unpack(posted);
            if (enemy && enemy->Has<AddItemOnDie>()) _posted.insert(posted);
        }
        for (const PackedEntity posted : _posted) {
            const auto enemy = world.Unpack(posted);
            if (_paid.contains(posted) || !enemy || !enemy->Has<Die>()) continue;
            const auto& bounty = enemy->Get<AddItemOnDie>();
            if (bounty.IsActivate) _paid[posted] = bounty.Value;
        }
    }
    int Posted() const { return static_cast<int>(_posted.size()); }
    int Fallen() const { return static_cast<int>(_paid.size()); }
    int Paid() const {
        int total = 0;
        for (const auto& [enemy, value] : _paid) total += value;
        return total;
    }

private:
    std::set<PackedEntity> _posted;
    std::map<PackedEntity, int> _paid;
};

class MissionCardTest : public testing::TestWithParam<int> {};

/// The cash on a mission's card is what it says: the bounty on the guards that its map posts, which the squad is paid
/// as each falls, whatever the waves and the cases add.
TEST_P(MissionCardTest, TheCashOnTheCardIsTheBountyOnTheGuards) {
    const SavedGame save;
    save.WinLevelsBefore(GetParam());
    GameRun run(save.Settings());
    StartGame();
    Robot hands(run);
    hands.ReachLobby();
    hands.Tap("Screens/Lobby/Map");
    hands.Until(KRScreens::Screens__LevelsMap);
    hands.Tap("Screens/LevelsMap/SelectLevel");
    hands.Until(KRScreens::Popups__SelectLevel);
    const Ref<SceneObject> card = GameRun::Get<IKRUIService>().GetScreenRootGO(KRScreens::Popups__SelectLevel);
    const Ref<SceneObject> cash = card->Find("Window/Rewards/Cash");
    ASSERT_TRUE(cash && cash->IsActiveInHierarchy());
    const int shown = std::stoi(cash->FindDescendant("Count")->Require<Text>().GetText());
    const Ref<SceneObject> caption = cash->Find("Caption");
    EXPECT_TRUE(caption && caption->IsActiveInHierarchy() && caption->Require<Text>().GetText() == "Guard bounty");

    PostedBounty bounty;  // from the tap on, since the guards are posted while the mission loads
    const auto watch = run.WatchFrames([&] {
        if (run.Root()) bounty.Look(run.GetWorld());
    });
    hands.Tap("Popups/SelectLevel/StartLevel");
    hands.Until(KRScreens::Screens__Game);
    EXPECT_EQ(Bot(hands, kPlayer).Play(kPatience), MissionOutcome::Won);
    EXPECT_GT(bounty.Posted(), 0);
    ASSERT_EQ(bounty.Fallen(), bounty.Posted());
    EXPECT_EQ(shown, bounty.Paid());
}

INSTANTIATE_TEST_SUITE_P(FirstMissions, MissionCardTest, testing::Values(0, 1));

}  // namespace
}  // namespace playtest
