#include "playtest/campaign.h"

#include <map>

#include "engine/core/ordered_set.h"
#include "engine/core/time.h"
#include "game/ids/screens.h"
#include "game/services/level/level_service.h"
#include "playtest/bot.h"

namespace playtest {
namespace {

constexpr float kMissionPatience = 20 * 60;  // seconds of play
constexpr int kMostLossesInARow = 3;
constexpr float kLookingTime = 1.5f;  // seconds
constexpr float kSettling = 1.2f;     // seconds a screen stands before its picture

/// A picture of each screen the first time it shows, once it has stood for a moment.
class Photographer {
public:
    Photographer(GameRun& run, std::filesystem::path folder) : _run(run), _folder(std::move(folder)) {
        if (IsOn()) std::filesystem::create_directories(_folder);
    }

    void LookAtScreens() {
        if (!IsOn()) return;
        for (const KRScreen& screen : ShownScreens()) {
            const std::string name(screen.Name());
            if (_taken.Contains(name)) continue;
            const auto [since, fresh] = _firstSeen.try_emplace(name, Time::Real());
            if (Time::Real() - since->second >= kSettling && _taken.Add(name)) Take(FileNameOf(name));
        }
    }

    void Take(const std::string& name) {
        if (IsOn()) _run.SavePicture(_folder / (name + ".png"));
    }

private:
    bool IsOn() const { return !_folder.empty(); }

    static std::string FileNameOf(std::string path) {
        std::ranges::replace_if(
            path, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); }, '_');
        return "screen-" + path;
    }

    GameRun& _run;
    std::filesystem::path _folder;
    std::map<std::string, float> _firstSeen;  ///< Seconds of play.
    OrderedSet<std::string> _taken;
};

/// What a player does before a tap: looks at the screen, whose panels are still sliding and filling in.
void Look(Robot& hands) { hands.Wait(kLookingTime); }

void EnterCurrentLevel(Robot& hands) {
    Look(hands);
    hands.Tap("Screens/Lobby/Map");
    hands.Until(KRScreens::Screens__LevelsMap);
    Look(hands);
    hands.Tap("Screens/LevelsMap/SelectLevel");
    hands.Until(KRScreens::Popups__SelectLevel);
    Look(hands);
    hands.Tap("Popups/SelectLevel/StartLevel");
    hands.Until(KRScreens::Screens__Game);
}

/// From the end of a mission, through its revive offer if it was lost, and its result, back to the lobby.
void LeaveMission(Robot& hands, MissionOutcome outcome) {
    if (outcome != MissionOutcome::Won) {
        hands.Until(KRScreens::Popups__Revive);
        Look(hands);
        hands.Tap("Popups/Revive/Refuse");
    }
    hands.Until(KRScreens::Screens__MissionResult);
    Look(hands);
    hands.Tap("Screens/MissionResult/Continue");
    hands.Until("the lobby or a request for a rating",
                [] { return IsShown(KRScreens::Screens__Lobby) || IsShown(KRScreens::Popups__RateUs); });
    if (IsShown(KRScreens::Popups__RateUs)) {
        Look(hands);
        hands.Tap("Popups/RateUs/Close");
        hands.Until(KRScreens::Screens__Lobby);
    }
}

}  // namespace

void PlayCampaign(Robot& hands, int last, const std::filesystem::path& shots) {
    Photographer photographer(hands.Run(), shots);
    const GameRun::FrameWatch watch = hands.Run().WatchFrames([&] { photographer.LookAtScreens(); });
    hands.ReachLobby();
    const IKRLevelService& levels = GameRun::Get<IKRLevelService>();
    for (int lossesInARow = 0; levels.GetCurrentMission() <= last;) {
        const int mission = levels.GetCurrentMission();
        EnterCurrentLevel(hands);
        const MissionOutcome outcome = Bot(hands).Play(kMissionPatience);
        photographer.Take(fmt::format("mission-{:02}", mission));
        lossesInARow = outcome == MissionOutcome::Won ? 0 : lossesInARow + 1;
        if (lossesInARow == kMostLossesInARow) Fail("mission {} was lost {} times in a row", mission, lossesInARow);
        LeaveMission(hands, outcome);
    }
}

}  // namespace playtest
