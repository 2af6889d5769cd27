/*
 * Moves the test's engine on frame by frame, and turns JSON texts into scene objects by way of the
 * content files.
 */
#include "support/engine_test.h"

#include "engine/assets/content_files.h"
#include "engine/scene/tree_builder.h"

namespace test {

using namespace engine;

EngineSettings EngineTest::DefaultSettings() {
    return {.contentFolder = "tests/fixtures", .startTime = DateTime(2030, 1, 31, 9)};
}

void EngineTest::RunFrames(int count, float frameTime) {
    for (int frame = 0; frame < count; ++frame) _engine->RunFrame(frameTime);
}

// Only whole frames run: half a second at 1/60 makes 30.
void EngineTest::RunSeconds(float seconds, float frameTime) { RunFrames(RoundToInt(seconds / frameTime), frameTime); }

void EngineTest::Provide(const std::string& key, std::string_view json) { ContentFiles::Get().Provide(key, json); }

SceneObject& EngineTest::Build(std::string_view json, Ref<SceneObject> parent) {
    // The builder finds a tree by its key, so the text becomes a content file first.
    Provide("built", json);
    return TreeBuilder::Place(TreeBuilder::FromFile("built"), parent);
}

}  // namespace test
