#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "support/expected_errors.h"

namespace test {

/// A test with a running engine: no window, a clock that moves with the frames, and a save in memory.
/// Its content folder is tests/fixtures unless it is given another.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;  // seconds

    static engine::EngineSettings DefaultSettings();
    explicit EngineTest(engine::EngineSettings settings = DefaultSettings()) : _engine(std::move(settings)) {}

    void RunFrames(int count = 1, float frameTime = kFrame);
    void RunSeconds(float seconds, float frameTime = kFrame);

    /// Makes a text the content file of that key.
    static void Provide(const std::string& key, std::string_view json);
    /// An object tree from JSON, placed in the scene and awake.
    static engine::SceneObject& Build(std::string_view json, engine::Ref<engine::SceneObject> parent = {});

    std::optional<engine::Engine> _engine;  ///< Reset it to shut down, emplace it to start again.
};

}  // namespace test
