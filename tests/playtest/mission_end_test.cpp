#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "game/ids/events.h"
#include "game/ids/screens.h"
#include "game/model/battle/damage.h"
#include "game/model/levels/level.h"
#include "game/model/player/player.h"
#include "game/root/start.h"
#include "game/services/level/level_service.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/events/events_service.h"
#include "korvane/ui/screen_view.h"
#include "korvane/ui/ui_service.h"
#include "playtest/bot.h"
#include "playtest/errands.h"
#include "playtest/sight.h"
#include "support/campaign.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

/// Its place among the visible canvases, from the back; -1 while it shows nothing.
int StackPlace(const KRScreen& screen) {
    const std::vector<const Canvas*> canvases = Ui::Get().CanvasesBackToFront();
    for (std::size_t place = 0; place < canvases.size(); ++place) {
        const Ref<KRScreenView> view = canvases[place]->GetObject().GetComponent<KRScreenView>();
        if (view && view->Screen() == screen && canvases[place]->GetObject().IsActiveInHierarchy()) {
            return static_cast<int>(place);
        }
    }
    return -1;
}

/// A player who stands still on the bomb level, from a fresh save, and is beaten there.
class MissionEndTest : public testing::Test {
protected:
    MissionEndTest() {
        _settings.engine.saveFolder = _save.Path();
        StartGame();
        _hands.ReachLobby();
        EnterLevel(_hands, {.level = test::CampaignIndexOf("Bomb Tutorial")});  // Still closed on the map.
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

/// The last enemy who falls in the frame of the player's fall is counted in the next frame, and that win is the
/// mission's: its result shows and leads to the lobby, with no revive to refuse.
TEST_F(MissionEndTest, AWinCountedTheFrameAfterTheDeathIsTheOutcome) {
    _hands.Until(KRScreens::Screens__Game);
    _hands.Wait(3);
    World& world = _run.GetWorld();
    auto& blow = world.NewEntity().Add<DamageRequest>();
    blow.TargetPackedEntity = world.Query<With<Player, Character, Spawned>>().First().value().Pack();
    blow.Value = 1e6f;
    _run.RunFrame();
    ASSERT_EQ(_run.Outcome(), MissionOutcome::PlayerDied);
    world.Create(MissionWinRequest{});

    const MissionOutcome outcome = Bot(_hands).Play(1);
    EXPECT_EQ(outcome, MissionOutcome::Won);
    EXPECT_EQ(_run.MissionsWon(), 1);
    LeaveMission(_hands, outcome);
    EXPECT_TRUE(IsShown(KRScreens::Screens__Lobby));
}

/// The alarm and the wave countdown are notices of the fight: the revive offer, and the result as it fades in, cover
/// them rather than lie under their panels.
TEST_F(MissionEndTest, TheReviveOfferAndTheResultLieOverTheFightsNotices) {
    StandUntilBeaten();
    GameRun::Get<IKRUIService>().ShowScreen(KRScreens::Popups__WavePreparation);
    _hands.Wait(0.5);
    for (const KRScreen& notice : {KRScreens::Popups__AlarmTimer, KRScreens::Popups__WavePreparation}) {
        ASSERT_GE(StackPlace(notice), 0) << notice.Name();
        EXPECT_GT(StackPlace(KRScreens::Popups__Revive), StackPlace(notice)) << notice.Name();
    }

    _hands.Tap("Popups/Revive/Refuse");
    _hands.Until("the result", [] { return StackPlace(KRScreens::Screens__MissionResult) >= 0; });
    for (const KRScreen& notice : {KRScreens::Popups__AlarmTimer, KRScreens::Popups__WavePreparation}) {
        EXPECT_GT(StackPlace(KRScreens::Screens__MissionResult), StackPlace(notice)) << notice.Name();
    }
}

}  // namespace
}  // namespace playtest
