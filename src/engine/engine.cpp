#include "engine/engine.h"

#include "engine/animation/animation.h"
#include "engine/assets/asset.h"
#include "engine/assets/content_files.h"
#include "engine/assets/identifier_catalog.h"
#include "engine/assets/type_registry.h"
#include "engine/audio/audio.h"
#include "engine/core/error.h"
#include "engine/core/per_run.h"
#include "engine/core/task_scheduler.h"
#include "engine/core/time.h"
#include "engine/device/clock.h"
#include "engine/device/input.h"
#include "engine/device/local/local_kits.h"
#include "engine/device/preferences.h"
#include "engine/device/save_folder_lock.h"
#include "engine/device/screen.h"
#include "engine/graph/graphs.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/stage.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"

namespace engine {

/// Made in this order and destroyed in the opposite one. A module registers its component types when it is made.
struct Engine::Modules {
    const EngineSettings& settings;

    // Time and the device
    Time time{};
    Clock clock{settings.startTime};
    SaveFolderLock saveLock{settings.saveFolder};  // Before anything reads or writes the folder.
    Preferences preferences{settings.saveFolder};
    Screen screen{};
    InputDevice input{};

    // Content
    TypeRegistry types{};
    IdentifierCatalog identifiers{};
    ContentFiles files{settings.contentFolder};
    Assets assets{};
    Layers layers{};

    // Objects
    TaskScheduler tasks{};
    Scenes scenes{};
    Templates templates{};

    // What moves them
    Graphs graphs{};
    Physics physics{};
    Navigation navigation{};
    Tweens tweens{};
    Animation animation{};

    // What shows them
    Stage stage{};
    Ui ui{};
    Audio audio{};

    // What a phone would add
    LocalKits kits{settings.saveFolder};

    // The layers above
    PerRunStore perRun{};
};

Engine::Engine(EngineSettings settings)
    : _settings(std::move(settings)), _random(_settings.seed), _modules(new Modules{_settings}) {}

Engine::~Engine() {
    _modules->tasks.CancelAll();
    _modules->scenes.DestroyAll();
    _modules->tasks.CancelAll();  // Those that the destroy handlers started.
}

void Engine::RunFrame(float seconds) {
    ThrowIfStopped();
    // Whatever a frame saves (a tap's action, a mission's result, a new day's reset) lands wholly or not at all. The
    // reset of a day is made by several services as they start, and one kill counts in several lists of tasks, so
    // no one service's scope holds them. The scope ends before a stop is thrown, which must not take the frame back.
    RunFrameSaved(seconds);
    // The store's log reaches the disk at a change of scene, which has a frame to spare, and not within a commit.
    if (const int changes = _modules->scenes.ChangeCount(); changes != _checkpointedSceneChanges) {
        _checkpointedSceneChanges = changes;
        _modules->preferences.Checkpoint();
    }
    ThrowIfStopped();
}

void Engine::RunFrameSaved(float seconds) {
    Modules& m = *_modules;
    const Preferences::Scope savedTogether(m.preferences);
    m.time.BeginFrame(seconds);
    m.clock.Advance(seconds);
    m.ui.RouteInput();

    while (m.time.NextFixedStep()) {
        m.scenes.FixedStep();
        m.physics.Step();
    }

    m.scenes.Update();
    m.graphs.Step();
    m.tasks.ResumeAfterUpdate();
    m.tweens.Step();
    m.navigation.Update();
    m.animation.Step();

    m.scenes.LateUpdate();
    m.tasks.ResumeAtEndOfFrame();
    m.scenes.DestroyDoomed();
    m.ui.UpdateLayout();
    m.audio.Update();
}

void Engine::Stop(std::string reason) {
    if (!_stopReason) _stopReason = std::move(reason);
}

void Engine::ThrowIfStopped() const {
    if (_stopReason) throw Error(*_stopReason);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    {
        const Preferences::Scope savedTogether(_modules->preferences);
        _modules->audio.SetPaused(paused);
        if (paused) _modules->kits.notifications.ForgetOpening();
        Guarded("Application pause", [&] { PauseChanged.Raise(paused); });
    }
    if (paused) _modules->preferences.Checkpoint();  // A paused game may be ended without a word.
}

}  // namespace engine
