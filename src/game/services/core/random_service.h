#pragma once

#include "engine/math/vector.h"
#include "game/ids/namespace.h"

namespace game {

/// Every chance of the game's rules, drawn from the run's one seeded generator.
class RandomService {
public:
    /// Both bounds are included. Throws when `min > max`.
    static int Range(int min, int max);
    static float Range(float min, float max);
    /// Strictly between 0 and 1.
    static float GetFloat();
};

/// On the circle round the pivot, at height 0.
Vec3 GetRandomPointOnRadius(Vec3 pivot, float radius);
/// On the half of that circle which `direction` points into, at the pivot's height.
Vec3 GetRandomPointOnHalfRadius(Vec3 pivot, float radius, Vec3 direction);
/// Euler angles of whole degrees, from 0 to 360.
Vec3 GetRandomVector();

}  // namespace game
