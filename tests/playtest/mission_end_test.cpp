#include <gtest/gtest.h>

#include "game/ids/events.h"
#include "game/ids/screens.h"
#include "game/model/levels/level.h"
#include "game/model/player/player.h"
#include "game/root/start.h"
#include "game/services/level/level_service.h"
#include "korvane/events/events_service.h"
#include "playtest/errands.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

constexpr int kBombLevel = 5;

/// A player who stands still on the bomb level, from a fresh save, and is beaten there.
class MissionEndTest : public testing::Test {
protected:
    MissionEndTest() {
        _settings.engine.saveFolder = _save.Path();
        StartGame();
        _hands.ReachLobby();
        EnterLevel(_hands, {.level = kBombLevel});  // Still closed on the map.
    }

    void StandUntilBeaten() { playtest::StandUntilBeaten(_hands); }

    test::TemporaryFolder _save;
    RunSettings _settings;
    GameRun _run{_settings};
    Robot _hands{_run};
};

TEST_F(MissionEndTest, ARevivedPlayerFightsOnAndARefusedOfferEndsTheMissionInItsResult) {
    StandUntilBeaten();
    _hands.Tap("Popups/Revive/Revive");
    _hands.Until("the revive", [] { return !IsShown(KRScreens::Popups__Revive) && IsShown(KRScreens::Screens__Game); });
    _hands.Wait(1);
    EXPECT_EQ((_run.GetWorld().Query<With<Player, CanControl>, Without<Lock>>().Count()), 1);  // Up, and free to move.

    StandUntilBeaten();
    _hands.Tap("Popups/Revive/Refuse");
    _hands.Until(KRScreens::Screens__MissionResult);
    _hands.Tap("Screens/MissionResult/Continue");
    _hands.Until(KRScreens::Screens__Lobby);
    EXPECT_EQ(GameRun::Get<IKRLevelService>().GetCurrentLevel(), 0);
}

}  // namespace
}  // namespace playtest
