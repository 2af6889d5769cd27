#pragma once

#include "engine/math/vector.h"

namespace engine {

struct Ray {
    Ray() = default;
    Ray(Vec3 from, Vec3 towards) : origin(from), direction(Normalized(towards)) {}

    Vec3 PointAt(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    Vec3 direction;  ///< Of length 1, or zero for a ray that meets nothing.
};

}  // namespace engine
