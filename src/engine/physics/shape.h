#pragma once

#include <optional>

#include "engine/math/bounds.h"
#include "engine/math/rotation.h"

namespace engine {

/// A solid in the world: all points within `radius` of a box, its core.
/// The core of a sphere is a point, that of a capsule a line along its own Y, and a box has no radius.
struct Shape {
    Vec3 center;
    Quat rotation = kIdentity;
    Vec3 core;  ///< Half extents.
    float radius = 0;

    static Shape Box(Vec3 center, Vec3 halfExtents, Quat rotation) { return {center, rotation, glm::abs(halfExtents)}; }
    static Shape Sphere(Vec3 center, float radius) { return {center, kIdentity, kZero, std::abs(radius)}; }
    /// The points are the centres of its ends.
    static Shape Capsule(Vec3 point1, Vec3 point2, float radius);

    /// A sphere or a capsule.
    bool IsRound() const { return core.x == 0 && core.z == 0; }
    Bounds GetBounds() const;

    bool operator==(const Shape&) const = default;
};

/// How one shape lies to another.
struct Gap {
    float distance = 0;  ///< Negative by the depth of an overlap. Two boxes may be further apart than it says.
    Vec3 normal;         ///< The way in which the first shape gets clear of the other.
    Vec3 point;          ///< On the other.
};

Gap GapBetween(const Shape& shape, const Shape& other);

/// Where a moving shape first touches another.
struct Impact {
    float distance = 0;  ///< Travelled.
    Vec3 normal;
    Vec3 point;
};

/// Moves a round shape along a unit direction. If it touches `other` from the start, it hits only when heading into it.
std::optional<Impact> FirstImpact(const Shape& round, Vec3 direction, float maxDistance, const Shape& other);

}  // namespace engine
