#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/scalar.h"

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

// The world is left-handed.
inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kLeft{-1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kDown{0, -1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kBack{0, 0, -1};

/// A vector up to this long has no direction.
inline constexpr float kTinyLength = 0.00001f;

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

template <glm::length_t N>
float SqrLength(glm::vec<N, float> v) {
    return glm::dot(v, v);
}

template <glm::length_t N>
float Length(glm::vec<N, float> v) {
    return std::sqrt(SqrLength(v));
}

inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

/// Zero for a vector that has no direction.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = Length(v);
    return length > kTinyLength ? v / length : glm::vec<N, float>(0);
}

template <glm::length_t N>
bool IsZero(glm::vec<N, float> v) {
    return SqrLength(v) < 1e-10f;
}

template <glm::length_t N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float maxLength) {
    return SqrLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool IsFinite(Vec3 v) { return IsFinite(Vec2(v)) && std::isfinite(v.z); }

constexpr Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
constexpr Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
constexpr Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }

/// The part of `v` on the ground plane.
constexpr Vec3 Flat(Vec3 v) { return WithY(v, 0); }

inline Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Turns the direction at an even rate while the length changes linearly. A straight blend if either is zero.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Lands exactly on `target`.
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// Keeps the length of `current`, and does nothing if either is zero. Opposite horizontal vectors turn about kUp.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians);

/// In 0..180 degrees; 0 if either is zero.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);

/// In degrees; positive when AngleAxis with it and `axis` turns `from` towards `to`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// The part of `v` along `direction`, which may have any length.
Vec3 Project(Vec3 v, Vec3 direction);
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

/// A unit vector at right angles to `direction`, as near to kUp as there is one.
Vec3 Perpendicular(Vec3 direction);

/// The shortest turn from one direction to another.
struct Arc {
    Vec3 axis;  ///< Of length 1, also for parallel and opposite directions.
    float radians = 0;
};

/// Neither may be zero.
Arc ArcBetween(Vec3 from, Vec3 to);

}  // namespace engine
