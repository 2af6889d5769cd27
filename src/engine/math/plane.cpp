/*
 * Builds normalized planes and tests rays and boxes against them.
 */
#include "engine/math/plane.h"

namespace engine {
namespace {

Plane FromCoefficients(Vec4 coefficients) {
    const float length = Length(Vec3(coefficients));
    // Scales all four together, which keeps the plane in place: (0, 2, 0, 6) becomes normal (0, 1,
    // 0) and distance 3.
    if (length > 0) coefficients /= length;
    return {Vec3(coefficients), coefficients.w};
}

}  // namespace

Plane Plane::Through(Vec3 point, Vec3 normal) {
    normal = Normalized(normal);
    return {normal, -Dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = Dot(normal, ray.direction);
    if (Approximately(approach, 0)) return std::nullopt;
    // From 5 above the plane, looking straight down, this is -5 / -1 = 5.
    const float along = -DistanceTo(ray.origin) / approach;
    return along > 0 ? std::optional(along) : std::nullopt;
}

Frustum FrustumPlanes(const Mat4& projectionTimesView) {
    const Mat4 rows = glm::transpose(projectionTimesView);
    Frustum planes;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // A point is inside when -w <= x <= w in clip space, so each sum or difference of rows is
        // a plane facing inwards.
        planes[2 * axis] = FromCoefficients(rows[3] + rows[axis]);
        planes[2 * axis + 1] = FromCoefficients(rows[3] - rows[axis]);
    }
    return planes;
}

bool Intersects(std::span<const Plane> planes, const Bounds& box) {
    return std::ranges::none_of(planes, [&](const Plane& plane) {
        // The second term is how far the box reaches along the normal, so this tests its foremost
        // corner.
        return plane.DistanceTo(box.center) + Dot(glm::abs(plane.normal), box.extents) < 0;
    });
}

}  // namespace engine
