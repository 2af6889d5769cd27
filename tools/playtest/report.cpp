/*
 * Gathers what a game run can be compared by: figures, a checksum of its state and the order of
 * its systems. One walk over the three system groups serves both the order listing and the search
 * for systems that no entity reached. The results describe the moment of the call, since the log,
 * the clock and the preferences are read as they stand then.
 */
#include "playtest/report.h"

#include <sys/resource.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/crc32.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"

namespace playtest {
namespace {

// Places count from 1 and start again in each group. Without a root nothing is visited, so the
// callers end up with an empty list or text.
void ForEachStep(const GameRun& run, FunctionRef<void(std::string_view group, int place, const System&)> visit) {
    if (!run.Root()) return;
    const auto walk = [&](std::string_view name, const KRSystemGroup& group) {
        int place = 0;
        for (const auto& system : group.Systems()) visit(name, ++place, *system);
    };
    walk("fixed", run.Root()->FixedGroup());
    walk("update", run.Root()->UpdateGroup());
    walk("late", run.Root()->LateGroup());
}

/// The framework's own steps, such as DelHere<T> and TimerHere<T>, say nothing about the game's code.
bool IsFrameworkStep(const System& system) { return system.Name().find("Here<") != std::string::npos; }

Json Unreached(const GameRun& run) {
    Json names = Json::Array();
    ForEachStep(run, [&](std::string_view, int, const System& system) {
        if (system.HasUnreachedFilter() && !IsFrameworkStep(system)) names.Append(system.Name());
    });
    return names;
}

/// Which components it has, and where its object stands.
std::string Describe(Entity entity) {
    std::string text = fmt::format("{}.{}", entity.Id(), entity.Pack().generation);
    for (const ComponentType type : entity.ComponentTypes()) text += ' ' + type.Name();
    if (const auto* link = entity.TryGet<TransformRef>(); link && link->instance) {
        const Vec3 at = link->instance->Position(), facing = link->instance->Forward();
        text += fmt::format(" {} {} {} {} {}", at.x, at.y, at.z, facing.x, facing.z);
    }
    return text + '\n';
}

// Builds one long text and checksums it, so the order in which entities and records come counts as
// much as their values. Without a root, only the random number and the preferences go in.
std::string Hash(const GameRun& run) {
    // Drawn from a temporary, so that taking the hash does not use up one of the game's own draws.
    std::string state = std::to_string(Random(Engine::Get().GameplayRandom()).Bits());
    if (run.Root()) {
        for (const Entity entity : run.GetWorld().Entities()) state += Describe(entity);
    }
    for (const auto& [key, record] : Preferences::Get().All()) {
        state += key + std::visit([](const auto& value) { return fmt::format("={}\n", value); }, record);
    }
    return fmt::format("{:08x}", Crc32(state));
}

/// To the microsecond; 0 for no frames.
int PeakMegabytes() {
    // Linux gives ru_maxrss in kilobytes: 524288 becomes 512, and a remainder is dropped.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<int>(usage.ru_maxrss / 1024);
}

}  // namespace

std::string DescribeOrder(const GameRun& run) {
    std::string lines;
    ForEachStep(run, [&](std::string_view group, int place, const System& system) {
        lines += fmt::format("{}\t{}\t{}\n", group, place, system.Name());
    });
    return lines;
}

void SetVerdict(Json& report) {
    report.Set("ok", Log::ErrorCount() == 0);
    report.Set("errors", Log::ErrorCount());
}

Json Report(const GameRun& run) {
    Json report = Json::Object();
    // Read before the other figures are gathered; errors logged later need another SetVerdict.
    SetVerdict(report);
    report.Set("frames", Time::Frame());
    report.Set("missions_won", run.MissionsWon());
    report.Set("hash", Hash(run));
    report.Set("frame_ms_p50", run.MissionFrameTimes().Percentile(50));
    report.Set("frame_ms_p99", run.MissionFrameTimes().Percentile(99));
    report.Set("peak_rss_mb", PeakMegabytes());
    report.Set("unreached", Unreached(run));
    return report;
}

void NoteUnreached(const GameRun& run, std::string_view name) {
    const char* file = std::getenv("PLAYTEST_UNREACHED");
    // Without a root the list would be empty and read as if every system had been reached, so no
    // line is written.
    if (!file || !run.Root()) return;
    Json line = Json::Object();
    line.Set("run", std::string(name));
    line.Set("unreached", Unreached(run));
    std::ofstream(file, std::ios::app) << line.Dump() << '\n';
}

}  // namespace playtest
