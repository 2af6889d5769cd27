#include "engine/scene/scenes.h"
#include "game/game_test.h"
#include "game/ids/buttons.h"
#include "game/ids/screens.h"
#include "game/root/context_root.h"
#include "game/services/core/tech_service.h"
#include "game/services/level/player_service.h"
#include "korvane/ui/ui_service.h"
#include "support/object_count.h"

namespace game {
namespace {

class LevelFlowTest : public GameTest {
protected:
    LevelFlowTest() {
        Root().GetObject().Find("Flow")->SetActive(true);
        RunUntilShown(KRScreens::Screens__Lobby);
    }

    void RunUntilShown(const KRScreen& screen) {
        for (int frame = 0; Get<IKRUIService>().GetScreenState(screen) != KRScreenState::Shown; ++frame) {
            if (frame == 300) Fail("{} does not show", screen);
            RunFrames();
        }
    }

    void EnterLevel() {
        Get<IKRUIService>().ButtonClickCallback(KRButtons::Screens__Lobby__Map);
        RunUntilShown(KRScreens::Screens__Game);
    }

    void LeaveLevel() {
        Get<IKRUIService>().ButtonClickCallback(KRButtons::Screens__Game__OpenPause);
        RunUntilShown(KRScreens::Screens__Lobby);
        RunSeconds(1);
    }
};

TEST_F(LevelFlowTest, LeavingAtAnyMomentLeavesNothingBehind) {
    const auto visit = [&](int frames) {
        EnterLevel();
        RunFrames(frames);
        Get<PlayerService>().SaveLastPlayerPosition(kOne);
        LeaveLevel();
        return std::pair(GetWorld().EntityCount(), test::ObjectCount());
    };
    visit(400);
    const auto afterSecond = visit(400);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(visit(i * i), afterSecond) << "after " << i * i << " frames";
    EXPECT_EQ(Get<TechService>().GetLevelCount(), 20);
    EXPECT_FALSE(Get<PlayerService>().IsSavedPlayerLastPosition());
}

}  // namespace
}  // namespace game
