#pragma once

#include <cstdint>

#include "engine/math/rotation.h"

namespace engine {

/// A seedable generator that gives the same numbers on every platform. A copy goes on with the same sequence.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Bits();

    /// Strictly between 0 and 1.
    float Value();

    /// Between the two, which may come in either order.
    float Range(float from, float to);

    /// From `min` up to but without `max`; `min` when they are equal. Throws when `min > max`.
    int RangeExclusive(int min, int max);

    /// From `min` to `max`, both included. Throws when `min > max`.
    int RangeInclusive(int min, int max);

    /// Never for 0, always for 1.
    bool Chance(float probability) { return Value() < probability; }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

    bool operator==(const Random&) const = default;

private:
    template <glm::length_t N>
    glm::vec<N, float> InsideUnitBall();

    std::uint64_t _state;
};

}  // namespace engine
