// What the interface costs a frame: at rest, when it is turned into quads, and when those are drawn.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/render/offscreen_painter.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui.h"
#include "support/sample_screen.h"

namespace {

using namespace engine;

constexpr int kHiddenScreens = 48;
constexpr float kFrame = 1.0f / 60;  // seconds

/// One screen that shows, among many that are active but faded out.
struct Screens {
    // The template has to be provided before LoadNow asks for its key. The five frames run here
    // keep the first work on new screens out of the measurements.
    Screens() {
        test::ProvideSampleScreen();
        const SceneObject& sample = Templates::Get().LoadNow("ui/sample_screen");
        for (int i = 0; i < kHiddenScreens; ++i) Instantiate(sample).Require<CanvasGroup>().SetAlpha(0);
        Instantiate(sample);
        for (int i = 0; i < 5; ++i) engine.RunFrame(kFrame);
    }

    // A member is made before the constructor's body runs, so the engine is there when the body
    // loads and instantiates.
    Engine engine{{.contentFolder = "content"}};
};

void IdleFrame(benchmark::State& state) {
    Screens screens;
    // Read after the setup, so that the counter holds only the layout passes of the timed frames.
    // It is their sum over the run, not a figure for one frame.
    const int passes = Ui::Get().LayoutPassCount();
    for ([[maybe_unused]] auto _ : state) screens.engine.RunFrame(kFrame);
    state.counters["layout_passes"] = Ui::Get().LayoutPassCount() - passes;
}

// No frame runs inside the loop, so each pass fills the list from the same screens.
void FillDrawList(benchmark::State& state) {
    const Screens screens;
    UiDrawList list;
    for ([[maybe_unused]] auto _ : state) list.Fill();
    // A quad has four vertices: 400 of them are reported as 100 quads.
    state.counters["quads"] = static_cast<double>(list.Vertices().size()) / 4;
}

void DrawScreen(benchmark::State& state) {
    const Screens screens;
    OffscreenPainter painter;
    // The first picture is taken outside the loop, so its one-time work is not timed.
    painter.Shoot();
    for ([[maybe_unused]] auto _ : state) painter.Shoot();
    state.counters["draw_calls"] = painter.Stats().drawCalls;
}

BENCHMARK(IdleFrame)->Name("Ui/IdleFrame")->Unit(benchmark::kMicrosecond);
BENCHMARK(FillDrawList)->Name("Ui/FillDrawList")->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawScreen)->Name("Ui/DrawScreen")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
