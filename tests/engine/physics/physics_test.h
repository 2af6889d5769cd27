#pragma once

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace test {

class PhysicsTest : public EngineTest {
protected:
    /// An object with those components, given as the members of a JSON object.
    static engine::SceneObject& Put(engine::Vec3 position, std::string_view components, int layer = 0) {
        return Build(fmt::format(R"({{"position": [{}, {}, {}], "layer": {}, "components": {{{}}}}})", position.x,
                                 position.y, position.z, layer, components));
    }

    static engine::SceneObject& Block(engine::Vec3 center, engine::Vec3 size, int layer = 0) {
        engine::SceneObject& block = Put(center, R"("BoxCollider": {})", layer);
        block.SetLocalScale(size);
        return block;
    }

    /// Its top is at height 0.
    static engine::SceneObject& Floor() { return Block({0, -0.5f, 0}, {200, 1, 200}); }

    void RunSteps(int count = 1) { RunFrames(count, engine::Time::kFixedStep); }
};

}  // namespace test
