/*
 * Implements the turning, stepping and angle functions for vectors. Slerp and RotateTowards take
 * an axis and angle from ArcBetween and apply them with Turn; both first rule out vectors without
 * a direction, for which an arc means nothing.
 */
#include "engine/math/vector.h"

namespace engine {
namespace {

bool HasDirection(Vec3 v) { return Length(v) > kTinyLength; }

/// `axis` has length 1 and stands at right angles to `v`.
Vec3 Turn(Vec3 v, Vec3 axis, float radians) { return v * std::cos(radians) + Cross(axis, v) * std::sin(radians); }

}  // namespace

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (t <= 0) return from;
    if (t >= 1) return to;
    if (!HasDirection(from) || !HasDirection(to)) return Lerp(from, to, t);
    const Arc arc = ArcBetween(from, to);
    // Direction and length are blended apart: halfway between lengths 2 and 4 the result has
    // length 3.
    return Turn(Normalized(from), arc.axis, arc.radians * t) * Lerp(Length(from), Length(to), t);
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    return Vec2(MoveTowards(Vec3(current, 0), Vec3(target, 0), maxStep));
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const Vec3 way = target - current;
    const float distance = Length(way);
    // The test for 0 matters when `maxStep` is negative, where the division would otherwise be by
    // zero.
    return distance == 0 || distance <= maxStep ? target : current + way / distance * maxStep;
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians) {
    if (!HasDirection(current) || !HasDirection(target)) return current;
    const Arc arc = ArcBetween(current, target);
    if (arc.radians <= maxRadians) return Normalized(target) * Length(current);
    return Turn(current, arc.axis, maxRadians);
}

float Angle(Vec2 a, Vec2 b) { return Angle(Vec3(a, 0), Vec3(b, 0)); }

float Angle(Vec3 a, Vec3 b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    if (lengths < 1e-15f) return 0;
    // Rounding can carry the quotient just past 1, where the arc cosine is NaN.
    return std::acos(Clamp(Dot(a, b) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

// From kRight to kForward about kUp gives -90, as their cross product points down.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Vec3 Project(Vec3 v, Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    return unit * Dot(v, unit);
}

Vec3 Perpendicular(Vec3 direction) {
    const Vec3 unit = Normalized(direction);
    const Vec3 side = Normalized(Cross(kUp, unit));
    // Only a vertical or zero direction leaves `side` zero. For kForward, `side` is kRight and the
    // result kUp.
    return IsZero(side) ? kRight : Cross(unit, side);
}

Arc ArcBetween(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 normal = Cross(from, to);
    // Parallel and opposite directions have no cross product to give an axis, yet a half turn
    // still needs one.
    const Vec3 axis = HasDirection(normal) ? Normalized(normal) : Perpendicular(from);
    // The sine and cosine together stay accurate near 0 and 180 degrees, where an arc cosine would
    // not.
    return {axis, std::atan2(Length(normal), Dot(from, to))};
}

}  // namespace engine
