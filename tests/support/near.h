/*
 * Lets failed checks print vectors and rotations readably, and compares them with a tolerance
 * instead of exactly.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/math/rotation.h"

namespace glm {

// GoogleTest finds PrintTo by the namespace of its argument, so these have to stand in glm.
inline void PrintTo(const vec2& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(const vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
inline void PrintTo(const quat& rotation, std::ostream* out) { PrintTo(engine::ToEuler(rotation), out); }

}  // namespace glm

/// For vectors of two or three parts.
MATCHER_P2(IsWithin, tolerance, expected, "") { return engine::Distance(arg, expected) <= tolerance; }

template <class Vector = engine::Vec3>
auto IsNear(Vector expected) {
    return IsWithin(1e-3f, expected);
}

// Compares by the angle between the rotations, not part by part.
MATCHER_P(IsTurnedLike, expected, "") { return engine::Angle(arg, expected) < 0.05f; }
