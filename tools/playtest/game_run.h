#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/device/temporary_folder.h"
#include "engine/ecs/world.h"
#include "engine/engine.h"
#include "engine/render/offscreen_painter.h"
#include "game/root/context_root.h"
#include "playtest/frame_times.h"
#include "playtest/namespace.h"

namespace playtest {

/// How the latest mission ended, as far as it has.
enum class MissionOutcome { Running, Won, PlayerDied, AlarmExpired };

struct RunSettings {
    /// Without a save folder, a fresh one is used. Without a start time given, the clock starts at the save's latest
    /// moment, so that a run does not carry the save into the future; a save without one starts at 2030-01-31T09:00.
    EngineSettings engine{.startTime = DateTime(2030, 1, 31, 9)};
    bool isStartTimeGiven = false;
    glm::ivec2 size = WindowSettings().size;
    int framesPerSecond = 60;
    std::string name;  ///< Of the run, in the notes of what it reached
};

/// The real game without a window, run frame by frame, and what is measured of it.
class GameRun : public Object {
public:
    /// Makes the engine. The game is not started yet.
    explicit GameRun(const RunSettings& settings);
    /// Notes the systems that it left unreached, when asked to.
    ~GameRun() override;

    void RunFrame();

    /// While it lives, its watcher is called after every frame.
    class FrameWatch {
    public:
        FrameWatch(GameRun& run, int id) : _run(run), _id(id) {}
        FrameWatch(FrameWatch&&) = delete;
        ~FrameWatch() { _run._watchers.erase(_id); }

    private:
        GameRun& _run;
        int _id;
    };
    /// Watchers are called in the order in which they began to watch.
    [[nodiscard]] FrameWatch WatchFrames(std::function<void()> watcher);

    /// At least one.
    int FramesIn(float seconds) const;
    void SavePicture(const std::filesystem::path& file);
    /// The last frame as drawn, at the screen's size.
    engine::Picture TakePicture();

    /// Empty until the context scene has run a frame. Only then is there a world and are there services.
    Ref<ContextRoot> Root() const { return _root; }
    World& GetWorld() const { return _root->UpdateGroup().GetWorld(); }
    template <class Service>
    static Service& Get() {
        return KRContextRoot::Container().Require<Service>();
    }

    /// While the game's interface of a mission is open.
    bool IsInMission() const;

    int MissionsWon() const { return _missionsWon; }
    /// Running until the first of the three ends; from the next mission's start on, running again. A win that comes
    /// after a loss, before the loss's result shows, takes its place, as the game's flow takes it: the last enemy who
    /// falls with the player is counted only in the next frame, and a win ends a revive offer.
    MissionOutcome Outcome() const { return _outcome; }
    /// The processor time of each frame that began in a mission, so other programs do not count.
    const FrameTimes& MissionFrameTimes() const { return _missionFrames; }

private:
    EngineSettings Completed(const RunSettings& run);
    void Attach();
    /// False when the mission had already ended.
    bool End(MissionOutcome outcome);
    /// Whether a win came in time to replace a loss.
    bool TakeOverLoss();

    int _framesPerSecond;
    std::string _name;
    std::optional<TemporaryFolder> _freshSave;
    std::optional<OffscreenPainter> _painter;  ///< Made for the first picture.
    Engine _engine;

    Ref<ContextRoot> _root;
    int _missionsWon = 0;
    MissionOutcome _outcome = MissionOutcome::Running;  ///< The game may announce an end more than once.
    FrameTimes _missionFrames;
    std::map<int, std::function<void()>> _watchers;
    int _nextWatch = 0;
};

}  // namespace playtest
