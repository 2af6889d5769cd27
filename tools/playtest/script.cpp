/*
 * Runs a play script, a command a line, by handing each line to a function that drives the robot.
 * A line is cut into its first word, which is looked up in a table, and the rest, which the
 * command reads for itself. Whatever goes wrong on the way surfaces as an exception, and the line
 * loop adds the script's name, the line number and the screens shown before passing it on. The
 * first failure therefore ends the script.
 */
#include "playtest/script.h"

#include <ranges>
#include <sstream>

#include "engine/assets/identifier_catalog.h"
#include "engine/core/list.h"
#include "engine/core/text.h"
#include "engine/device/screen.h"
#include "game/services/core/save_service.h"
#include "game/services/meta/stuff_service.h"
#include "playtest/bot.h"

namespace playtest {
namespace {

constexpr float kLargestNumber = 86400;      // A day's frames can still be counted.
constexpr float kMissionPatience = 20 * 60;  // seconds of play

std::string_view Describe(MissionOutcome outcome) {
    switch (outcome) {
        case MissionOutcome::Won: return "won";
        case MissionOutcome::PlayerDied: return "lost: the player died";
        case MissionOutcome::AlarmExpired: return "lost: the alarm ran out";
        case MissionOutcome::Running: break;
    }
    return "running";
}

// Reads exactly N numbers: for N = 1, "2.5" passes, while "", "abc" and "90000" fail in the loop
// and "2 3" fails on the word left over.
template <std::size_t N>
std::array<float, N> Numbers(const std::string& text) {
    std::array<float, N> numbers{};
    std::istringstream words(text);
    for (float& number : numbers) {
        if (!(words >> number) || std::abs(number) > kLargestNumber) Fail("'{}' is not {} number(s) in range", text, N);
    }
    if (std::string rest; words >> rest) Fail("'{}' is one word too many", rest);
    return numbers;
}

float Duration(float seconds) {
    if (seconds < 0) Fail("a time cannot be negative");
    return seconds;
}

void Wait(Robot& robot, const std::string& seconds) { robot.Wait(Duration(Numbers<1>(seconds)[0])); }

void Until(Robot& robot, const std::string& path) {
    // Looked up first, so that a misspelt path fails at once instead of after the robot's full
    // wait.
    const Identifier screen = IdentifierCatalog::Get().Find(typeid(KRScreen), path);
    if (!screen.IsSet()) Fail("there is no screen '{}'", path);
    robot.Until(KRScreen(screen.Id(), screen.Name()));
}

void Stick(Robot& robot, const std::string& arguments) {
    const auto [x, y, seconds] = Numbers<3>(arguments);
    for (int frame = 0, frames = robot.Run().FramesIn(Duration(seconds)); frame < frames; ++frame) {
        // Only the first frame must find the joystick. If it goes away later, the frames still
        // run, so the line takes the time it names, and Steer presses again once the joystick is
        // back.
        if (!robot.Steer({x, y}) && frame == 0) Fail("the joystick is hidden or covered");
        robot.Run().RunFrame();
    }
    // Only pushes the release; the game takes it in the next frame that a later line runs.
    robot.ReleaseStick();
}

/// From one point to another, each given as shares of the screen's width and height from its bottom left.
void Drag(Robot& robot, const std::string& arguments) {
    // The moves between press and release, so the whole drag runs 22 frames. "0.5 0.2 0.5 0.8"
    // goes straight up the middle of the screen.
    constexpr int kFrames = 20;
    const auto [fromX, fromY, toX, toY] = Numbers<4>(arguments);
    const auto area = Screen::Area();
    robot.Drag(area.PointAt({fromX, fromY}), area.PointAt({toX, toY}), kFrames);
}

void Play(Robot& robot, const std::string&) { fmt::print("mission {}\n", Describe(Bot(robot).Play(kMissionPatience))); }

void Fight(Robot& robot, const std::string& seconds) {
    const MissionOutcome outcome = Bot(robot).PlayFor(Duration(Numbers<1>(seconds)[0]));
    // Silent while the mission still runs, so that the next line can carry on with it.
    if (outcome != MissionOutcome::Running) fmt::print("mission {}\n", Describe(outcome));
}

/// The one line that no player could write: it adds a copy to the save, as a mission's spoils do, so that new gear
/// can be worn, upgraded and merged from the next line on. "Weapons/SMG Rare"; the rarity is Common unless given.
void Give(Robot& robot, const std::string& arguments) {
    // The services used below are there only once the game has its root.
    if (!robot.Run().Root()) Fail("gear is given once the game has started: 'lobby' comes first");
    if (robot.Run().IsInMission()) Fail("gear is given in the base, where the spoils of a mission come in");
    std::string name = arguments;
    Rarity rarity = Rarity::Common;
    // The last word is taken off only if it names a rarity: "Weapons/SMG Rare" gives "Weapons/SMG"
    // and Rare. Otherwise the whole text stays the name, and a wrong rarity shows up in the
    // failure below.
    if (const std::size_t space = arguments.rfind(' '); space != std::string::npos) {
        if (const auto given = ParseEnum<Rarity>(arguments.substr(space + 1))) {
            rarity = *given;
            name = std::string(Trim(arguments.substr(0, space)));
        }
    }
    auto& stuff = GameRun::Get<KRStuffService>();
    const Identifier gear = IdentifierCatalog::Get().Find(typeid(KRStuff), name);
    // Bonus gear shares the kind of identifier, but it is lent for a mission and never owned.
    if (!gear.IsSet() || !stuff.GetStuffContainer(KRStuff(gear.Id(), gear.Name()))) {
        Fail(
            "there is no gear '{}' in databases/stuffs.json, whose group and name it is, as 'Weapons/SMG'; a rarity "
            "after it is one of {}",
            name, fmt::join(EnumValues<Rarity>() | std::views::transform([](Rarity r) { return EnumName(r); }), ", "));
    }
    const auto saved = GameRun::Get<ISaveService>().OpenScope();  // The copy and its count, or nothing.
    stuff.AddStuff(KRStuff(gear.Id(), gear.Name()), rarity);
}

// `arguments` is the hint shown when a line is wrong, and also the rule: an empty one means that
// the command takes nothing.
struct Command {
    std::string_view word;
    std::string_view arguments;
    void (*run)(Robot&, const std::string& arguments);
};

constexpr Command kCommands[] = {
    {"wait", "SECONDS", Wait},
    {"until", "SCREEN", Until},
    {"tap", "BUTTON", [](Robot& robot, const std::string& button) { robot.Tap(button); }},
    {"escape", "", [](Robot& robot, const std::string&) { robot.PressEscape(); }},
    {"stick", "X Y SECONDS", Stick},
    {"drag", "X Y X Y", Drag},
    {"lobby", "", [](Robot& robot, const std::string&) { robot.ReachLobby(); }},
    {"play", "", Play},
    {"fight", "SECONDS", Fight},
    {"shot", "FILE.png", [](Robot& robot, const std::string& file) { robot.Run().SavePicture(file); }},
    {"dump", "", [](Robot&, const std::string&) { fmt::print("{}", DescribeInterface()); }},
    {"give", "GEAR [RARITY]", Give},
};

void RunLine(Robot& robot, std::string_view line) {
    if (line.empty() || line.starts_with('#')) return;
    // The line comes in trimmed, or a leading space would make the word empty. With no blank in
    // it, the whole line is the word.
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    const std::string arguments(Trim(line.substr(word.size())));
    const Command* command = FindFirst(kCommands, [&](const Command& known) { return known.word == word; });
    if (!command) Fail("there is no command '{}'", word);
    // Checks only whether there are arguments at all: "wait" alone and "lobby 5" fail here, while
    // "wait 1 2" is left for the command to refuse.
    if (arguments.empty() != command->arguments.empty()) {
        Fail("'{}' takes {}", word, arguments.empty() ? command->arguments : "nothing");
    }
    command->run(robot, arguments);
}

}  // namespace

void RunScript(Robot& robot, std::istream& lines, std::string_view name) {
    std::string line;
    // Blank lines and comments are counted too, so the number matches the one in an editor.
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            RunLine(robot, Trim(line));
        } catch (const std::exception& error) {
            Fail("{}:{}: {} (shown: {})", name, number, error.what(), fmt::join(ShownScreens(), ", "));
        }
    }
}

}  // namespace playtest
