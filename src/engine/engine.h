#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/module.h"
#include "engine/core/signal.h"
#include "engine/math/random.h"

namespace engine {

struct EngineSettings {
    std::filesystem::path contentFolder;
    std::filesystem::path saveFolder;  ///< Empty: nothing is kept.
    std::uint64_t seed = 1;
    std::optional<DateTime> startTime;  ///< With one, the wall clock advances only with the frames.
};

/// One run of the engine: it owns every module, and nothing of the run is left when it is destroyed.
/// It needs no window; whoever has one feeds it input before a frame and draws after it.
class Engine : public Module<Engine> {
public:
    explicit Engine(EngineSettings settings = {});
    ~Engine();

    /// `seconds` is the real time since the last frame. Throws once the run has been stopped.
    void RunFrame(float seconds);

    /// Ends a run that cannot go on, such as one whose start failed: the frame in progress runs to its end, and then
    /// it and every later RunFrame throw an Error with the reason. The first reason stands.
    void Stop(std::string reason);

    const EngineSettings& Settings() const { return _settings; }
    /// The one generator of gameplay. Drawing and sound never take from it.
    Random& GameplayRandom() { return _random; }

    /// The application goes to the background, or comes back.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    Signal<bool> PauseChanged;

private:
    /// The frame itself, within one save scope.
    void RunFrameSaved(float seconds);
    struct Modules;

    void ThrowIfStopped() const;

    EngineSettings _settings;
    Random _random;
    bool _paused = false;
    int _checkpointedSceneChanges = 0;
    std::optional<std::string> _stopReason;
    std::unique_ptr<Modules> _modules;
};

}  // namespace engine
