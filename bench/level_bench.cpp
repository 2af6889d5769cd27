#include <benchmark/benchmark.h>

#include "engine/assets/content_files.h"
#include "engine/engine.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "game/ids/namespace.h"
#include "game/root/game_types.h"

namespace game {
namespace {

/// From nothing read to a baked navigation mesh: the files, the theme, the models and the colliders.
void LoadLevel(benchmark::State& state, const char* key) {
    for (auto _ : state) {
        state.PauseTiming();
        const Engine engine({.contentFolder = DefaultContentFolder()});
        RegisterGame();
        state.ResumeTiming();
        Scenes::Get().LoadNow(key);
        benchmark::DoNotOptimize(Navigation::NearestPoint(kZero, 1));
    }
}
BENCHMARK_CAPTURE(LoadLevel, Lobby, "scenes/lobby")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadLevel, Second, "scenes/levels/level_02")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
