/*
 * Times whole frames of a scene of 20 rooms and 45 figures, once for each of two quality settings.
 * Level builds the scene a single time; each pass then swings the figures' legs, runs a sixtieth
 * of a second of game time and paints the result.
 */
#include <benchmark/benchmark.h>

#include "engine/assets/content_files.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/offscreen_painter.h"
#include "engine/render/stage.h"
#include "engine/scene/templates.h"

namespace {

using namespace engine;

constexpr int kRoomColumns = 4, kRoomRows = 5, kFigures = 45;
constexpr float kRoomSide = 18;

// The position is added to the template's own, so one placed without a position stays where it was
// authored.
SceneObject& Place(const std::string& key, Vec3 position = kZero) {
    SceneObject& object = Instantiate(Templates::Get().LoadNow("render/" + key));
    object.SetPosition(object.Position() + position);
    return object;
}

void BuildRooms() {
    for (int room = 0; room < kRoomColumns * kRoomRows; ++room) {
        // The division is of whole numbers: room 7 is in column 3 and row 1, which puts it at x =
        // 1.5 * 18 = 27 and z = 0.
        Place("furnished_room", Vec3(room % kRoomColumns - 1.5f, 0, room / kRoomColumns - 1) * kRoomSide);
    }
}

/// All in view at once. Returns their legs.
std::vector<Ref<SceneObject>> BuildFigures() {
    std::vector<Ref<SceneObject>> legs;
    for (int i = 0; i < kFigures; ++i) {
        // The first row of five is fighters. Figure 7 stands in column 2 of row 1, at x = 0 and z
        // = -4.5.
        const SceneObject& figure = Place(i < 5 ? "fighter" : "enemy", Vec3(i % 5 - 2, 0, i / 5 - 2) * 4.5f);
        legs.insert(legs.end(), {figure.Find("LegL"), figure.Find("LegR")});
    }
    return legs;
}

/// A whole frame at 540x960, until its pixels have been read back.
void Level(benchmark::State& state, Quality quality) {
    Engine engine({.contentFolder = DefaultContentFolder() / "../tests/fixtures"});
    Stage::Get().quality = quality;
    for (const char* key : {"camera", "blast", "hud"}) Place(key);
    BuildRooms();
    const std::vector<Ref<SceneObject>> legs = BuildFigures();

    OffscreenPainter painter;
    painter.Shoot();  // The driver compiles its shaders in the first frame.
    for (auto _ : state) {
        float phase = 8 * Time::Elapsed();
        // The phase grows by pi before each sine, and a figure's two legs are neighbours in the
        // list, so they swing opposite ways.
        for (const auto& leg : legs) leg->SetLocalRotation(FromEuler(30 * std::sin(phase += kPi), 0, 0));
        engine.RunFrame(1.0f / 60);
        benchmark::DoNotOptimize(painter.Shoot());
    }
    state.counters["draw_calls"] = painter.Stats().drawCalls;
    state.counters["triangles"] = painter.Stats().triangles;
    // A rate is divided by the measured time, which UseRealTime makes real seconds.
    state.counters["frames"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}

void InRealMilliseconds(benchmark::internal::Benchmark* run) { run->UseRealTime()->Unit(benchmark::kMillisecond); }

BENCHMARK_CAPTURE(Level, , Quality{})->Name("Render/Level")->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(Level, , (Quality{false, false}))->Name("Render/LowQuality")->Apply(InRealMilliseconds);

}  // namespace
