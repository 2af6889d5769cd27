#include <benchmark/benchmark.h>

#include "engine/assets/content_files.h"
#include "engine/device/preferences.h"
#include "engine/device/temporary_folder.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "game/root/start.h"
#include "game/views/shell/terms_views.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;  // seconds

/// From nothing read to the lobby, for a player who accepted the terms before, at 60 frames a second of game time.
/// The time measured is what the processor adds to the loading screen's own waits, which `game_seconds` counts.
void StartUp(benchmark::State& state) {
    const TemporaryFolder save;
    int frames = 0;
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        Engine engine({.contentFolder = DefaultContentFolder(),
                       .saveFolder = save.Path(),
                       .startTime = DateTime(2030, 1, 31, 9)});
        Preferences::Get().SetInt(TermsAndATTView::TermsAcceptedKey, 1);
        state.ResumeTiming();
        StartGame();
        for (frames = 0; Scenes::Get().FindByKey(kBootScene).IsValid(); ++frames) engine.RunFrame(kFrame);
    }
    state.counters["game_seconds"] = frames * kFrame;
}
BENCHMARK(StartUp)->Name("StartUp/Lobby")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
