#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace engine {

/// `rotation * vector` turns the vector; `a * b` applies `b` first.
using Quat = glm::quat;

inline constexpr Quat kIdentity{1, 0, 0, 0};

/// Turns about Z, then X, then Y. Positive yaw (Y) turns +Z towards +X; positive pitch (X) looks down.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float pitch, float yaw, float roll) { return FromEuler({pitch, yaw, roll}); }

/// Each angle in [0, 360) degrees. Looking straight up or down, the roll is 0.
Vec3 ToEuler(Quat rotation);

/// No turn when the axis is zero.
Quat AngleAxis(float degrees, Vec3 axis);

/// Points +Z along `forward` and +Y as near to `up` as it can. No turn when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest turn between two directions; none if either is zero.
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

/// No turn when all four parts are zero.
inline Quat Normalized(Quat rotation) { return glm::normalize(rotation); }

/// The blends go the shorter way. Lerp is the cheaper; Slerp turns at an even rate.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);

/// In 0..180 degrees.
float Angle(Quat a, Quat b);

/// Lands exactly on `target`.
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

}  // namespace engine
