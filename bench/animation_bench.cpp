// The animation step for a crowd of figures that blend two gaits. With the argument 1 each also has an upper-body layer
// and an aiming rig at work. The budget for 45 figures is 0.2 ms a frame.

#include <benchmark/benchmark.h>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/assets/content_files.h"
#include "engine/engine.h"
#include "engine/scene/templates.h"

namespace {

using namespace engine;

constexpr int kFigures = 45;

// Each track name must match a child in kFigure. Left and right limbs run in opposite phase: LegL
// starts at 30 while LegR starts at -30.
constexpr const char* kGait = R"({"length": 0.8, "loop": true, "ease": "InOutSine", "tracks": {
    "Hips": {"y": [0, 0.1, 0, 0.1]}, "Spine": {"yaw": [-5, 5], "pitch": 8}, "Head": {"yaw": [5, -5]},
    "LegL": {"pitch": [30, -30]}, "LegR": {"pitch": [-30, 30]},
    "KneeL": {"pitch": [0, 50, 10]}, "KneeR": {"pitch": [50, 10, 0]},
    "ArmL": {"pitch": [-25, 25]}, "ArmR": {"pitch": [25, -25]},
    "ElbowL": {"pitch": [-40, -60]}, "ElbowR": {"pitch": [-60, -40]}}})";

// MoveSpeed 0.6 lies between the blend keys 0 and 1, so two clips are at work although both name
// the same gait. Nothing here fires Death.
constexpr const char* kController = R"({"parameters": {"MoveSpeed": 0.6, "Death": "trigger"},
    "states": {"Move": {"blendBy": "MoveSpeed", "clips": {"0": "gait", "1": "gait"}}, "Dead": {}},
    "any": [{"when": "Death", "to": "Dead"}],
    "layers": {"Aim": {"mask": ["Spine"], "states": {"Aim": {"clip": "gait"}}}}})";

// The constraints build on one another: Grip hangs below the Spine on the right arm, so turning
// the Spine towards Target also moves the point that the left hand reaches for.
constexpr const char* kFigure = R"({"components": {"Animator": {"controller": "controller"}, "Rig": {}}, "children": {
    "Target": {"position": [2, 1, 7]},
    "Hips": {"position": [0, 2, 0], "children": {
      "LegL": {"children": {"KneeL": {}}}, "LegR": {"children": {"KneeR": {}}},
      "Spine": {"components": {"AimConstraint": {"target": "#Target", "aimer": "#Grip"}}, "children": {
        "Head": {"position": [0, 1, 0], "components": {"AimConstraint": {"target": "#Target"}}},
        "ArmR": {"position": [0.6, 1, 0], "children": {"ElbowR": {"children": {"Grip": {"position": [0, 0, 0.6]}}}}},
        "ArmL": {"position": [-0.6, 1, 0],
          "components": {"TwoBoneConstraint": {"middle": "ElbowL", "tip": "#Hand", "target": "#Grip"}},
          "children": {"ElbowL": {"position": [0, -0.7, 0], "children": {"Hand": {"position": [0, -0.7, 0]}}}}}}}}}}})";

void AnimateCrowd(benchmark::State& state) {
    Engine engine;
    // The texts refer to each other by these keys, figure to controller and controller to gait, so
    // all three are provided before the first load.
    ContentFiles::Get().Provide("gait", kGait);
    ContentFiles::Get().Provide("controller", kController);
    ContentFiles::Get().Provide("figure", kFigure);
    const bool aiming = state.range(0) != 0;
    for (int i = 0; i < kFigures; ++i) {
        SceneObject& figure = Instantiate(Templates::Get().LoadNow("figure"));
        // Spreads the starting points so that the figures are not all in one pose: 0 for the
        // first, 0.2 for the tenth, 44/45 for the last.
        figure.Require<Animator>().Play("Move", 0, static_cast<float>(i) / kFigures);
        figure.Require<Animator>().SetLayerWeight(1, aiming ? 0.9f : 0);
        figure.Require<Rig>().SetEnabled(aiming);
    }
    // One whole frame runs first, so its one-time work stays out of the timed loop, which calls
    // the animation step alone.
    engine.RunFrame(1.0f / 60);
    for (auto _ : state) Animation::Get().Step();
}
BENCHMARK(AnimateCrowd)->Name("Animation/Figures45")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
