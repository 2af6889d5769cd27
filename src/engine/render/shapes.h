#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/model_part.h"

namespace engine {

/// Triangles whose corners run clockwise when they are seen from outside.
struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;
};

/// The part's shape at its size, before it is placed.
Surface SurfaceOf(const ModelPart& part);

}  // namespace engine
