#pragma once

#include <filesystem>
#include <fstream>

#include "playtest/game_run.h"

namespace playtest {

struct SaveWatchSettings {
    int killAtCommit = 0;              ///< The game is killed right after this commit of the store; 0 for never.
    int killAtFrame = 0;               ///< The game is killed right after this frame, counted from 1; 0 for never.
    std::filesystem::path statesFile;  ///< Empty for none.
};

/// For the endurance runs: stops the game right after a commit of the store or a frame, as a kill by the system would,
/// and writes down the store as each frame that committed leaves it, one JSON object of `key: [kind, value]` a line.
class SaveWatch {
public:
    SaveWatch(GameRun& run, const SaveWatchSettings& settings);
    SaveWatch(const SaveWatch&) = delete;
    ~SaveWatch();

private:
    void NoteCommit();
    void EndFrame();
    void NoteFrame();

    SaveWatchSettings _settings;
    std::ofstream _states;
    int _commits = 0;
    int _notedCommits = -1;
    int _frames = 0;
    GameRun::FrameWatch _watch;
};

}  // namespace playtest
