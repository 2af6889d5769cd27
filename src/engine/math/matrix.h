#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/rotation.h"

namespace engine {

/// Column-major; `a * b` applies `b` first.
using Mat4 = glm::mat4;

/// Scales, then rotates, then moves.
inline Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

/// For matrices without perspective.
inline Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) { return Vec3(matrix * Vec4(point, 1)); }

/// Rotates and scales, but does not move.
inline Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0)); }

}  // namespace engine
