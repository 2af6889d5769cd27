// What a sound costs the thread that synthesises it, and what starting it costs the frame.

#include <benchmark/benchmark.h>

#include "engine/assets/type_of.h"
#include "engine/audio/synthesiser.h"
#include "engine/engine.h"

namespace {

using namespace engine;

void Synthesis(benchmark::State& state, const char* key) {
    const Engine engine({.contentFolder = "content"});
    // The score is built once, outside the loop, so the time is that of Synthesise alone; Scoring
    // measures the step before it.
    const Score score(*Asset<SoundClip>::Load(key));
    for (auto _ : state) benchmark::DoNotOptimize(Synthesise(score));
}

// Builds a Score afresh from the same clip in each iteration; loading the clip stays outside the
// loop.
void Scoring(benchmark::State& state, const char* key) {
    const Engine engine({.contentFolder = "content"});
    const auto clip = Asset<SoundClip>::Load(key);
    for (auto _ : state) benchmark::DoNotOptimize(Score(*clip));
}

// The capture's own name can stay empty because Name replaces it in the report.
BENCHMARK_CAPTURE(Synthesis, , "sounds/shot_rifle")->Name("Audio/SynthesiseShot")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Synthesis, , "sounds/mission")->Name("Audio/SynthesiseMusic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Scoring, , "sounds/mission")->Name("Audio/ScoreMusic")->Unit(benchmark::kMicrosecond);

}  // namespace
