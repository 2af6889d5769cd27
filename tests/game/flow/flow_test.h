#pragma once

#include "engine/ui/button.h"
#include "game/game_test.h"
#include "game/ids/buttons.h"
#include "game/ids/events.h"
#include "game/ids/screens.h"
#include "game/root/context_root.h"
#include "game/services/level/level_service.h"
#include "korvane/events/events_service.h"
#include "korvane/ui/shown_screens.h"
#include "korvane/ui/ui_service.h"
#include "support/campaign.h"

namespace game {

/// The real flow from the lobby on, driven by the buttons that the screens report.
class FlowTest : public GameTest {
protected:
    FlowTest() { StartFlow(); }

    /// Also after a Restart, which leaves the flow off.
    void StartFlow() {
        Root().GetObject().Find("Flow")->SetActive(true);
        RunUntilShown(KRScreens::Screens__Lobby);
    }

    static KRScreenState StateOf(const KRScreen& screen) { return Get<IKRUIService>().GetScreenState(screen); }
    static void Click(const KRButton& button) { Get<IKRUIService>().ButtonClickCallback(button); }
    /// As a finger does, so that the button's own view hears it too.
    static void Press(const KRScreen& screen, std::string_view button) {
        Get<IKRUIService>().GetScreenRootGO(screen)->Find(button)->Require<Button>().Click();
    }

    void RunUntilShown(const KRScreen& screen, int patience = 600) {
        for (int frame = 0; StateOf(screen) != KRScreenState::Shown; ++frame) {
            if (frame == patience) {
                Fail("{} does not show (shown: {})", screen, fmt::join(ShownScreens(Get<IKRUIService>()), ", "));
            }
            RunFrames();
        }
    }

    /// Through the map, by its start for the current level.
    void EnterLevel() {
        Click(KRButtons::Screens__Lobby__Map);
        RunUntilShown(KRScreens::Screens__LevelsMap);
        Press(KRScreens::Screens__LevelsMap, "Content/Play");
        Start();
    }

    /// Through the map into the campaign's level of that name, even one that the map shows closed.
    void EnterLevel(std::string_view level) {
        Get<IKRLevelService>().SelectLevelIndex(test::CampaignIndexOf(level));
        Click(KRButtons::Screens__Lobby__Map);
        RunUntilShown(KRScreens::Screens__LevelsMap);
        Get<IKREventsService>().Broadcast(KREvents::UI__SelectLevel);
        Start();
    }

    /// The pause button does nothing until the mission has started, so it is tapped until the pause shows.
    void Pause() {
        for (int frame = 0; StateOf(KRScreens::Popups__Pause) == KRScreenState::Closed; ++frame) {
            if (frame == 10) Fail("the pause does not show");
            Click(KRButtons::Screens__Game__OpenPause);
            RunFrames();
        }
    }

    /// From the level's panel.
    void Start() {
        RunUntilShown(KRScreens::Popups__SelectLevel);
        Click(KRButtons::Popups__SelectLevel__StartLevel);
        RunUntilShown(KRScreens::Screens__Game);
    }

    void LeaveLevel() {
        Pause();
        Click(KRButtons::Popups__Pause__Lobby);
        RunUntilShown(KRScreens::Screens__Lobby);
        RunSeconds(1);
    }
};

}  // namespace game
