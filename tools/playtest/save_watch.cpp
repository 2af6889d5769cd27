/*
 * Counts the store's commits and the game's frames, and raises SIGKILL when a count reaches its
 * setting. The commit callback only counts; the frame callback compares that count with the last
 * one noted, so several commits in one frame give a single line.
 */
#include "playtest/save_watch.h"

#include <csignal>

#include "engine/assets/json.h"
#include "engine/device/preferences.h"

namespace playtest {
namespace {

/// As the store keeps it: a boolean is an integer of kind "boolean".
Json Describe(const Preferences::Value& value) {
    // In the order of the variant's alternatives, since its index picks the word: true becomes
    // ["boolean", 1].
    static constexpr const char* kKinds[] = {"integer", "boolean", "text"};
    Json pair = Json::Array();
    pair.Append(kKinds[value.index()]);
    std::visit(
        [&](const auto& held) {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, bool>) {
                pair.Append(held ? 1 : 0);
            } else {
                pair.Append(held);
            }
        },
        value);
    return pair;
}

}  // namespace

SaveWatch::SaveWatch(GameRun& run, const SaveWatchSettings& settings)
    : _settings(settings), _watch(run.WatchFrames([this] { EndFrame(); })) {
    if (!_settings.statesFile.empty()) {
        _states.open(_settings.statesFile);
        if (!_states) Fail("cannot write {}", _settings.statesFile.string());
        // Writes the store as it was at the start: no commits yet, but the noted count of -1
        // differs from 0.
        NoteFrame();
    }
    if (_settings.killAtCommit > 0 || _states.is_open()) Preferences::Get().WatchCommits([this] { NoteCommit(); });
}

SaveWatch::~SaveWatch() {
    // The callback holds `this`, so it must not outlive the object.
    if (Preferences::Exists()) Preferences::Get().WatchCommits({});
}

void SaveWatch::NoteCommit() {
    if (++_commits == _settings.killAtCommit) std::raise(SIGKILL);
}

void SaveWatch::EndFrame() {
    // Before the kill, and flushed, because SIGKILL lets no buffer be written out afterwards.
    NoteFrame();
    if (++_frames == _settings.killAtFrame) std::raise(SIGKILL);
}

void SaveWatch::NoteFrame() {
    if (!_states.is_open() || _commits == _notedCommits) return;
    _notedCommits = _commits;
    Json records = Json::Object();
    for (const auto& [key, value] : Preferences::Get().All()) records.Set(key, Describe(value));
    _states << records.Dump() << '\n' << std::flush;
}

}  // namespace playtest
