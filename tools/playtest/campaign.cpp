/*
 * Plays the missions in order up to a last one with the robot's hands, and prints one line per
 * mission to stderr with its result, outfit and blueprints gained. PlayCampaign sets up the
 * pictures and a frame watch, then hands over to PlayOn, which loops from lobby to mission and
 * back. The level service's current mission decides what is played next and when the loop ends.
 * WatchCampaign starts a game of its own first and lets a callback look on.
 */
#include "playtest/campaign.h"

#include <map>

#include "engine/core/ordered_set.h"
#include "engine/core/time.h"
#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/root/start.h"
#include "game/services/level/item_service.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/stuff_service.h"
#include "playtest/bot.h"
#include "playtest/errands.h"
#include "playtest/outfitting.h"

namespace playtest {
namespace {

constexpr float kMissionPatience = 20 * 60;  // seconds of play
constexpr int kMostLossesInARow = 3;
constexpr float kLookingTime = 1.5f;      // seconds
constexpr float kSettling = 1.2f;         // seconds a screen stands before its picture
constexpr float kTutorialPatience = 120;  // seconds of following the tutorial in the lobby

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
            // try_emplace leaves an existing time alone, so this stays the first sighting: a
            // screen first seen at 10 s is due from 11.2 s on.
            const auto [since, fresh] = _firstSeen.try_emplace(name, Time::Real());
            if (Time::Real() - since->second >= kSettling && _taken.Add(name)) Take(FileNameOf(name));
        }
    }

    void Take(const std::string& name) {
        if (IsOn()) _run.SavePicture(_folder / (name + ".png"));
    }

private:
    // An empty folder turns all pictures off, so callers need not check.
    bool IsOn() const { return !_folder.empty(); }

    // Screen names may hold slashes, which would otherwise read as folders: "Screens/Lobby" gives
    // "screen-Screens_Lobby". The cast is needed because isalnum is undefined for negative chars.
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

/// The cash, each worn piece's level and each comrade's in the squad, as the mission starts.
std::string Outfit() {
    const KRStuffService& gear = GameRun::Get<KRStuffService>();
    std::string levels;
    for (const KRStuffsGroup& group : gear.GetStuffGroups()) {
        const std::optional<StuffCopy> worn = gear.GetEquippedStuff(group);
        // Rarity and level stand side by side, with one added to the level: rarity 2 and level 4
        // print as ":25". The number in brackets that follows is the group's blueprints held,
        // shown even when nothing is worn.
        levels += worn ? fmt::format(" {}:{}{}", worn->stuff.Name(), static_cast<int>(gear.GetRarity(*worn)),
                                     gear.GetLevel(*worn) + 1)
                       : " -";
        levels += fmt::format("({})", GameRun::Get<IItemService<int>>().Get(gear.GetBlueprintTagByStuffGroup(group)));
    }
    const KRComradeService& comrades = GameRun::Get<KRComradeService>();
    std::string squad;
    for (int slot = 0; slot < KRComradeService::kSlotsInDeck; ++slot) {
        const KRComrade comrade = comrades.GetComradeInSlot(slot);
        squad += comrade.IsSet() ? fmt::format(" {}", comrades.GetLevel(comrade) + 1) : " -";
    }
    return fmt::format("cash {}, gear{}, squad{}", GameRun::Get<IItemService<int>>().Get(KRTags::Items__Cash), levels,
                       squad);
}

/// Every blueprint held, of all groups together.
int Blueprints() {
    const KRStuffService& gear = GameRun::Get<KRStuffService>();
    int held = 0;
    for (const KRStuffsGroup& group : gear.GetStuffGroups()) {
        held += GameRun::Get<IItemService<int>>().Get(gear.GetBlueprintTagByStuffGroup(group));
    }
    return held;
}

void PlayOn(Robot& hands, int last, Photographer& photographer, Spending spending) {
    hands.ReachLobby();
    const IKRLevelService& levels = GameRun::Get<IKRLevelService>();
    // The mission is read anew on each pass, so a lost one comes round again for as long as the
    // service still names it.
    for (int lossesInARow = 0; levels.GetCurrentMission() <= last;) {
        const int mission = levels.GetCurrentMission();
        Bot(hands).FollowTutorial(kTutorialPatience);
        hands.Until("the lobby or a mission",
                    [&] { return IsShown(KRScreens::Screens__Lobby) || hands.Run().IsInMission(); });
        // The tutorial may already have led into a mission, and then there is no lobby to outfit
        // in. The qualifier is needed: the Outfit() above hides the one that takes the hands.
        if (!hands.Run().IsInMission() && spending == Spending::Outfit) playtest::Outfit(hands);
        // Both are read before the mission starts, so that the report shows what it was begun with
        // and the gain can be worked out afterwards.
        const std::string outfit = Outfit();
        const int blueprintsBefore = Blueprints();
        if (hands.Run().IsInMission()) {
            hands.Until(KRScreens::Screens__Game);
        } else {
            EnterLevel(hands, {.lookingTime = kLookingTime});
        }
        // A fresh bot each time, so no claimed offers or given-up goals carry over from the
        // mission before.
        const MissionOutcome outcome = Bot(hands).Play(kMissionPatience);
        photographer.Take(fmt::format("mission-{:02}", mission));
        fmt::print(stderr, "mission {}: {}, {}", mission,
                   outcome == MissionOutcome::Won          ? "won"
                   : outcome == MissionOutcome::PlayerDied ? "lost, the player died"
                                                           : "lost, the alarm ran out",
                   outfit);
        // A win clears the count, so win, loss, loss, loss gives 0, 1, 2, 3, and the third loss
        // ends the campaign.
        lossesInARow = outcome == MissionOutcome::Won ? 0 : lossesInARow + 1;
        if (lossesInARow == kMostLossesInARow) {
            fmt::print(stderr, "\n");
            Fail("mission {} was lost {} times in a row", mission, lossesInARow);
        }
        LeaveMission(hands, outcome, kLookingTime);
        fmt::print(stderr, "; {} blueprints brought back\n", Blueprints() - blueprintsBefore);
    }
}

}  // namespace

void PlayCampaign(Robot& hands, int last, const std::filesystem::path& shots, Spending spending) {
    Photographer photographer(hands.Run(), shots);
    // Declared after the photographer, which the callback holds by reference, and so destroyed
    // before it.
    const GameRun::FrameWatch watch = hands.Run().WatchFrames([&] { photographer.LookAtScreens(); });
    try {
        PlayOn(hands, last, photographer, spending);
    } catch (...) {
        photographer.Take("failure");  // where the robot was stuck
        throw;
    }
}

void WatchCampaign(glm::ivec2 size, int last, const std::function<void(GameRun&)>& look) {
    RunSettings settings;
    settings.size = size;
    GameRun run(settings);
    game::StartGame();
    Robot hands(run);
    // Frames may run before the game has a root, and `look` is not called for those.
    const GameRun::FrameWatch watch = run.WatchFrames([&] {
        if (run.Root()) look(run);
    });
    PlayCampaign(hands, last);
}

}  // namespace playtest
