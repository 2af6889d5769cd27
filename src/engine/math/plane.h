#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/math/bounds.h"
#include "engine/math/ray.h"

namespace engine {

/// The points p with Dot(normal, p) + distance = 0.
struct Plane {
    Vec3 normal = kUp;  ///< Of length 1.
    float distance = 0;

    static Plane Through(Vec3 point, Vec3 normal);

    /// Positive on the side that the normal points to.
    float DistanceTo(Vec3 point) const { return Dot(normal, point) + distance; }

    /// How far along the ray the plane is; nothing when it is parallel, or at or behind the origin.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// Left, right, bottom, top, near, far. The normals point inwards.
using Frustum = std::array<Plane, 6>;

/// For a projection whose depth runs from -1 to 1.
Frustum FrustumPlanes(const Mat4& projectionTimesView);

/// False only when the box lies wholly behind one of the planes: touching counts as inside.
bool Intersects(std::span<const Plane> planes, const Bounds& box);

}  // namespace engine
