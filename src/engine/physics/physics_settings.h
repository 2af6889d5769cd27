#pragma once

#include <array>

#include "engine/math/vector.h"
#include "engine/scene/layers.h"

namespace engine {

/// The content's "physics" file.
struct PhysicsSettings {
    Vec3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    std::array<LayerMask, Layers::kCount> collidingWith;  ///< By layer.

    /// Without a file, or without "collisions" in it, every layer collides with every other.
    static PhysicsSettings Load();
};

}  // namespace engine
