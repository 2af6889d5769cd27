/*
 * Draws numbers, points and angles from one shared generator, so an added, dropped or reordered
 * draw changes all that follow it in a run.
 */
#include "game/services/core/random_service.h"

#include "engine/engine.h"
#include "engine/math/scalar.h"

namespace game {
namespace {

Random& Generator() { return Engine::Get().GameplayRandom(); }

Vec3 PointAtAngle(Vec3 pivot, float radius, float radians) {
    return pivot + Vec3(std::cos(radians), 0, std::sin(radians)) * radius;
}

}  // namespace

int RandomService::Range(int min, int max) { return Generator().RangeInclusive(min, max); }
float RandomService::Range(float min, float max) { return min + (max - min) * GetFloat(); }
float RandomService::GetFloat() { return Generator().Value(); }

Vec3 GetRandomPointOnRadius(Vec3 pivot, float radius) {
    // The float literal picks the float overload. Flat then drops the pivot's height.
    return Flat(PointAtAngle(pivot, radius, RandomService::Range(0.0f, 2 * kPi)));
}

Vec3 GetRandomPointOnHalfRadius(Vec3 pivot, float radius, Vec3 direction) {
    // Angles run from x towards z: a direction along z has a heading of 90 degrees, so the draw
    // spans 0 to 180.
    const float heading = std::atan2(direction.z, direction.x);
    return PointAtAngle(pivot, radius, RandomService::Range(heading - kPi / 2, heading + kPi / 2));
}

Vec3 GetRandomVector() {
    // Whole arguments pick the inclusive int overload, so both 0 and 360 can come up.
    const auto angle = [] { return static_cast<float>(RandomService::Range(0, 360)); };
    return {angle(), angle(), angle()};  // Braces fix the order of the draws.
}

}  // namespace game
