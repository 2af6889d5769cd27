#include "engine/math/rotation.h"

namespace engine {
namespace {

/// Radians to degrees in [0, 360). Rounding noise just below zero reads as 0 and not as almost a full turn.
float ToReading(float radians) {
    constexpr float kNoise = 1e-4f;  // degrees
    const float degrees = radians * kRadToDeg;
    return std::abs(degrees) < kNoise ? 0.0f : Repeat(degrees, 360.0f);
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    constexpr float kVertical = 1e-4f;  // Cosine of the pitch below which yaw and roll cannot be told apart.
    const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
    const Vec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const float level = Length(Flat(forward));
    const float pitch = ToReading(std::atan2(-forward.y, level));
    if (level < kVertical) return {pitch, ToReading(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToReading(std::atan2(forward.x, forward.z)), ToReading(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return IsZero(axis) ? kIdentity : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    const Vec3 right = Normalized(Cross(Normalized(up), forward));
    if (IsZero(right)) return FromToRotation(kForward, forward);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    if (IsZero(Normalized(from)) || IsZero(Normalized(to))) return kIdentity;
    const Arc arc = ArcBetween(from, to);
    return glm::angleAxis(arc.radians, arc.axis);
}

Quat Lerp(Quat from, Quat to, float t) {
    if (glm::dot(from, to) < 0) to = -to;
    t = Clamp01(t);
    return Normalized(from * (1 - t) + to * t);
}

Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }

Quat SlerpUnclamped(Quat from, Quat to, float t) { return Normalized(glm::slerp(from, to, t)); }

float Angle(Quat a, Quat b) {
    // The arc cosine of the dot product would lose the small angles.
    const Quat turn = Inverse(a) * b;
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    return angle == 0 || angle <= maxDegrees ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

}  // namespace engine
