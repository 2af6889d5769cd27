#pragma once

#include "engine/scene/scenes.h"

namespace test {

/// Of all scenes, active or not.
inline int ObjectCount() {
    int count = 0;
    for (const auto& top : engine::Scenes::Get().TopObjects()) {
        top->VisitTree(engine::Inactive::Include, [&](engine::SceneObject&) { ++count; });
    }
    return count;
}

}  // namespace test
