#include "playtest/campaign.h"

#include "engine/core/ordered_set.h"
#include "game/ids/screens.h"
#include "game/services/level/level_service.h"
#include "playtest/bot.h"

namespace playtest {
namespace {

constexpr float kMissionPatience = 20 * 60;  // seconds of play
constexpr int kMostLossesInARow = 3;

/// A picture of each screen the first time it shows, taken after the frame in which it did.
class Photographer {
public:
    Photographer(GameRun& run, std::filesystem::path folder) : _run(run), _folder(std::move(folder)) {
        if (IsOn()) std::filesystem::create_directories(_folder);
    }

    void LookAtScreens() {
        if (!IsOn()) return;
        for (const KRScreen& screen : ShownScreens()) {
            if (_seen.Add(std::string(screen.Name()))) Take(FileNameOf(std::string(screen.Name())));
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
    OrderedSet<std::string> _seen;
};

void EnterCurrentLevel(Robot& hands) {
    hands.Tap("Screens/Lobby/Map");
    hands.Until(KRScreens::Screens__LevelsMap);
    hands.Tap("Screens/LevelsMap/SelectLevel");
    hands.Until(KRScreens::Popups__SelectLevel);
    hands.Tap("Popups/SelectLevel/StartLevel");
    hands.Until(KRScreens::Screens__Game);
}

/// From the end of a mission, through its revive offer if it was lost, and its result, back to the lobby.
void LeaveMission(Robot& hands, MissionOutcome outcome) {
    if (outcome != MissionOutcome::Won) {
        hands.Until(KRScreens::Popups__Revive);
        hands.Tap("Popups/Revive/Refuse");
    }
    hands.Until(KRScreens::Screens__MissionResult);
    hands.Tap("Screens/MissionResult/Continue");
    hands.Until(KRScreens::Screens__Lobby);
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
