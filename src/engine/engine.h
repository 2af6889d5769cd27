#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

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

    /// `seconds` is the real time since the last frame.
    void RunFrame(float seconds);

    const EngineSettings& Settings() const { return _settings; }
    /// The one generator of gameplay. Drawing and sound never take from it.
    Random& GameplayRandom() { return _random; }

    /// The application goes to the background, or comes back.
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    Signal<bool> PauseChanged;

private:
    struct Modules;

    EngineSettings _settings;
    Random _random;
    bool _paused = false;
    std::unique_ptr<Modules> _modules;
};

}  // namespace engine
