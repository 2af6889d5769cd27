#include "engine/math/random.h"

#include "engine/core/error.h"

namespace engine {

// SplitMix64: every seed is as good as any other, 0 included.
std::uint64_t Random::Bits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

// The middle of one of 2^23 equal cells, which a float holds exactly.
float Random::Value() { return (static_cast<float>(Bits() >> 41) + 0.5f) * 0x1p-23f; }

float Random::Range(float from, float to) { return LerpUnclamped(from, to, Value()); }

int Random::RangeExclusive(int min, int max) { return RangeInclusive(min, max > min ? max - 1 : max); }

int Random::RangeInclusive(int min, int max) {
    if (min > max) Fail("There is no random number from {} to {}", min, max);
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

// By rejection, because sines and cosines differ between platforms.
template <glm::length_t N>
glm::vec<N, float> Random::InsideUnitBall() {
    glm::vec<N, float> point;
    do {
        for (glm::length_t axis = 0; axis < N; ++axis) point[axis] = Range(-1, 1);
    } while (SqrLength(point) > 1);
    return point;
}

Vec2 Random::InsideUnitCircle() { return InsideUnitBall<2>(); }
Vec3 Random::InsideUnitSphere() { return InsideUnitBall<3>(); }
Vec3 Random::OnUnitSphere() { return glm::normalize(InsideUnitSphere()); }

Quat Random::Rotation() {
    const Vec4 parts = InsideUnitBall<4>();
    return Normalized(Quat(parts.w, parts.x, parts.y, parts.z));
}

}  // namespace engine
