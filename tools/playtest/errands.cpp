#include "playtest/errands.h"

#include "game/ids/events.h"
#include "game/ids/screens.h"
#include "game/model/levels/level_database.h"
#include "game/services/level/level_service.h"
#include "korvane/events/events_service.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

constexpr float kLongestStand = 300;  // seconds: the bomb level's alarm, and some

void Look(Robot& hands, float lookingTime) {
    if (lookingTime > 0) hands.Wait(lookingTime);
}

void Open(Robot& hands, const KRScreen& screen, float lookingTime) {
    hands.Until(screen);
    Look(hands, lookingTime);
}

/// The Close of a popup in front, such as "Popups/RateUs/Close"; empty when none can be tapped.
std::string FreePopupClose() {
    for (const SeenButton& seen : VisibleButtons()) {
        if (seen.id.starts_with("Popups/") && seen.id.ends_with("/Close") && seen.FreePoint()) return seen.id;
    }
    return "";
}

}  // namespace

void EnterLevel(Robot& hands, const Entering& how) {
    Look(hands, how.lookingTime);
    hands.Tap("Screens/Lobby/Map");
    Open(hands, KRScreens::Screens__LevelsMap, how.lookingTime);
    if (how.extra) {
        const auto& levels = GameRun::Get<KRLevelDatabase>();
        GameRun::Get<IKRLevelService>().SelectExtraLevel(levels.extraLevels.at(*how.extra).level);
        GameRun::Get<IKREventsService>().Broadcast(KREvents::UI__SelectLevel);
    } else if (how.level) {
        GameRun::Get<IKRLevelService>().SelectLevelIndex(*how.level);
        GameRun::Get<IKREventsService>().Broadcast(KREvents::UI__SelectLevel);
    } else {
        hands.Tap("Screens/LevelsMap/SelectLevel");
    }
    Open(hands, KRScreens::Popups__SelectLevel, how.lookingTime);
    // An extra level, like one played again, starts after an advert.
    hands.Tap(how.extra ? "Popups/SelectLevel/RewardStartLevel" : "Popups/SelectLevel/StartLevel");
    hands.Until(KRScreens::Screens__Game);
}

void LeaveMission(Robot& hands, MissionOutcome outcome, float lookingTime) {
    if (outcome != MissionOutcome::Won) {
        Open(hands, KRScreens::Popups__Revive, lookingTime);
        // A win while the offer shows ends it, and takes the loss's place.
        if (hands.Run().Outcome() != MissionOutcome::Won) hands.Tap("Popups/Revive/Refuse");
    }
    Open(hands, KRScreens::Screens__MissionResult, lookingTime);
    hands.Tap("Screens/MissionResult/Continue");
    // Whatever popup the result's flow shows on the way, such as a request for a rating, is looked at and closed.
    hands.Until("the lobby", [&] {
        if (IsShown(KRScreens::Screens__Lobby)) return true;
        if (const std::string close = FreePopupClose(); !close.empty()) {
            Look(hands, lookingTime);
            hands.TryTap(close);
        }
        return false;
    });
}

void StandUntilBeaten(Robot& hands, float walk) {
    for (int frame = hands.Run().FramesIn(walk); walk > 0 && frame > 0; --frame) {
        hands.Steer({0, 1});
        hands.Run().RunFrame();
    }
    hands.ReleaseStick();
    for (float stood = 0; !IsShown(KRScreens::Popups__Revive); stood += 1) {
        if (stood > kLongestStand) Fail("the player stood {} seconds unharmed", stood);
        hands.Wait(1);
    }
}

}  // namespace playtest
