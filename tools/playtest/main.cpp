/*
 * Reads the command line and runs one job against the real game. Each subcommand only stores its
 * job while the arguments are parsed; Execute then makes the run and its save watch, lets Attempt
 * carry out the job with a robot, and tears both down. Failures inside the job become logged
 * errors, and the count of errors decides the exit code. The jobs start the game themselves, since
 * making a GameRun does not.
 */
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "engine/assets/identifier_catalog.h"
#include "engine/assets/reader.h"
#include "engine/core/log.h"
#include "engine/core/ordered_set.h"
#include "game/root/content_check.h"
#include "game/root/identifier_check.h"
#include "game/root/level_check.h"
#include "game/root/start.h"
#include "playtest/campaign.h"
#include "playtest/monkey.h"
#include "playtest/report.h"
#include "playtest/save_watch.h"
#include "playtest/script.h"

namespace playtest {
namespace {

/// What a command does once the engine is there.
using Job = std::function<void(Robot&)>;

/// What goes wrong in a system does so in every frame, so each message is printed once.
Log::Sink PrintOnce() {
    // The set lives in the sink itself, so the lambda must be mutable; a message counts as
    // repeated whatever its level.
    return [printed = OrderedSet<std::string>()](LogLevel level, std::string_view message) mutable {
        if (!printed.Add(std::string(message))) return;
        std::cerr << (level == LogLevel::Error ? "error: " : "") << message << '\n';
    };
}

/// A failure is logged as an error.
void Attempt(const Job& job, GameRun& run) {
    Robot robot(run);
    try {
        job(robot);
    } catch (const ContentError& error) {
        // Logged one by one, so that PrintOnce drops repeats fault by fault.
        for (const std::string& fault : error.Faults()) Log::Error("{}", fault);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

int Execute(const RunSettings& settings, const SaveWatchSettings& watching, const Job& job, bool reports) {
    const Log::Redirect log(PrintOnce());
    // Both are optionals so that they can be ended by hand and in order: the watch is made from
    // the run and goes first, and the report needs the run alive.
    std::optional<GameRun> run(std::in_place, settings);
    std::optional<SaveWatch> watch(std::in_place, *run, watching);
    Attempt(job, *run);
    watch.reset();
    Json report = Report(*run);
    run.reset();  // An error while shutting down counts too.
    SetVerdict(report);
    // The order command's output is its listing, so no report follows it there.
    if (reports) fmt::print("{}\n", report.Dump());
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// The game as a player starts it, up to the lobby: what keeps a service from starting shows only here.
void StartServices(Robot& robot) {
    // CheckContent has loaded the content already, and comes here only when no check found a
    // fault.
    StartLoadedGame();
    robot.ReachLobby();
}

void CheckContent(Robot& robot) {
    IdentifierCatalog::Get().KeepUses(true);  // For the identifiers that the graphs name.
    OrderedSet<std::string> faults, seen;
    // Gathers the faults instead of stopping at the first failed check; an exception of another
    // type still ends the job.
    const auto attempt = [&](void (*check)()) {
        try {
            check();
        } catch (const ContentError& error) {
            for (const std::string& fault : error.Faults()) {
                // Faults are compared without their field, so those that differ only there count
                // as one, and the first is kept in full.
                if (seen.Add(std::string(FaultWithoutField(fault)))) faults.Add(fault);
            }
        }
    };
    // What the references name is checked even when some file failed, so that one run names all that it can.
    attempt(LoadGameContent);
    attempt(CheckIdentifiers);
    // The levels are built, and then the services started, which needs all the rest.
    if (faults.empty()) attempt(CheckLevels);
    // Thrown as one error, which Attempt takes apart again.
    if (!faults.empty()) throw ContentError({faults.begin(), faults.end()});
    StartServices(robot);
}

void PrintOrder(Robot& robot) {
    StartGame();
    robot.ReachLobby();
    fmt::print("{}", DescribeOrder(robot.Run()));
}

void PlayScript(Robot& robot, const std::string& file) {
    StartGame();
    if (file == "-") return RunScript(robot, std::cin, "stdin");
    std::ifstream lines(file);
    // On Linux a directory can be opened as a stream and fails only when read, so it is refused
    // here.
    if (!lines || std::filesystem::is_directory(file)) Fail("cannot read {}", file);
    RunScript(robot, lines, file);
}

void PlayMonkey(Robot& robot, int frames) {
    StartGame();
    RunMonkey(robot, frames);
}

void PlayMissions(Robot& robot, int last, const std::filesystem::path& shots, Spending spending) {
    StartGame();
    PlayCampaign(robot, last, shots, spending);
}

void AddOptions(CLI::App& command, RunSettings& settings, SaveWatchSettings& watching) {
    const auto readNow = [&settings](const std::string& text) {
        settings.engine.startTime = DateTime::Parse(text);
        // Keeps GameRun from putting the save's latest moment in place of this one.
        settings.isStartTimeGiven = true;
        if (!settings.engine.startTime) Fail("'{}' is not a moment such as 2030-01-31T09:00", text);
        // The calendar ends with the year 9999, and the game saves deadlines weeks ahead of its clock.
        const DateTime latest(9998, 12, 31, 23, 59);
        if (*settings.engine.startTime > latest) {
            // Sixteen characters reach to the minute, as in 2030-01-31T09:00.
            Fail("'{}' is too late for the deadlines that the game saves: the latest accepted is {:.16}", text,
                 latest.ToString());
        }
    };
    app::AddSeedOption(command, settings.engine.seed, "The seed of all chance (1)");
    command.add_option("--save-dir", settings.engine.saveFolder, "The save's folder (a fresh one)")->type_name("DIR");
    app::AddContentOption(command, settings.engine.contentFolder);
    app::AddSizeOption(command, settings.size);
    // The rate divides a second in GameRun::RunFrame, so it must not be 0.
    command.add_option("--fps", settings.framesPerSecond, "Frames in a second of play (60)")
        ->check(CLI::Range(1, 1000));
    command.add_option_function<std::string>(
        "--now", readNow, "The wall clock at the start (the save's latest moment, or 2030-01-31T09:00)");
    command
        .add_option("--kill-at-commit", watching.killAtCommit, "Kill the game right after the Nth commit of its save")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    command.add_option("--kill-at-frame", watching.killAtFrame, "Kill the game right after its Nth frame")
        ->type_name("N")
        ->check(CLI::PositiveNumber);
    command.add_option("--save-states", watching.statesFile, "Write the save as each frame that saved leaves it")
        ->type_name("FILE");
}

}  // namespace
}  // namespace playtest

// The handler of the whole function also catches what setting up the options throws.
int main(int argc, char** argv) try {
    using namespace playtest;
    CLI::App command("Drives the real game as a player would, with no window and as fast as it can.", "playtest");
    RunSettings settings;
    SaveWatchSettings watching;
    AddOptions(command, settings, watching);
    // Exactly one subcommand must be given. Falling through lets the shared options follow its
    // name, as in playtest monkey 500 --fps 30; subcommands inherit this when they are added, so
    // it is set before them.
    command.require_subcommand(1)->fallthrough();

    Job job;
    const auto add = [&](const char* name, const char* help, Job itsJob) {
        return command.add_subcommand(name, help)->callback([&job, itsJob] { job = itsJob; });
    };
    // The jobs hold these by reference, because they are created before parsing fills them in;
    // they must live until Execute returns.
    std::string file;
    int frames = 0;
    int last = 0;
    std::filesystem::path shots;
    bool keepsGear = false;

    add("content", "Load and validate all content, then start the game up to the lobby", CheckContent);
    // Kept to ask after parsing whether this command was the one given.
    const CLI::App* order = add("order", "Print the running game's steps", PrintOrder);
    add("script", "Run the lines of a file", [&](Robot& robot) { PlayScript(robot, file); })
        ->add_option("FILE", file, "- for the standard input")
        ->required();
    CLI::App* campaign = add("campaign", "Play on from the save until mission N is won", [&](Robot& robot) {
        PlayMissions(robot, last, shots, keepsGear ? Spending::None : Spending::Outfit);
    });
    campaign->add_option("N", last, "The mission")->required()->check(CLI::PositiveNumber);
    campaign->add_option("--shots", shots, "A folder for a picture of each screen and each mission's end")
        ->type_name("DIR");
    campaign->add_flag("--keep-gear", keepsGear, "Never equip, merge or upgrade: the squad stays as it started");
    add("monkey", "Random taps, drags, pauses and resumes", [&](Robot& robot) { PlayMonkey(robot, frames); })
        ->add_option("FRAMES", frames)
        ->required()
        ->check(CLI::PositiveNumber);

    // The arguments as typed, such as playtest monkey 500, name the run in its notes.
    settings.name = fmt::format("playtest {}", fmt::join(argv + 1, argv + argc, " "));
    return app::RunCommand(command, argc, argv, [&] { return Execute(settings, watching, job, !order->parsed()); });
} catch (const std::exception& error) {
    return app::ReportFailure("playtest", error);
}
