#include "engine/physics/shape.h"

#include <glm/mat3x3.hpp>

namespace engine {
namespace {

constexpr float kTouch = 0.0005f;  ///< A sweep has arrived within this distance.

/// A line from `start` to `start + span`, in the space of a box.
struct Segment {
    Vec3 start;
    Vec3 span;

    Vec3 At(float t) const { return start + span * t; }
};

Vec3 ClampToBox(Vec3 point, Vec3 box) { return glm::clamp(point, -box, box); }

/// The slope of the squared distance rises along the segment, and is straight between the places where the segment
/// crosses the plane of a face. So its zero is found exactly.
Vec3 NearestToBox(const Segment& segment, Vec3 box) {
    const auto slopeAt = [&](float t) { return Dot(segment.At(t) - ClampToBox(segment.At(t), box), segment.span); };
    float low = 0;
    float high = 1;
    if (segment.span == kZero || slopeAt(low) >= 0) return segment.start;
    if (slopeAt(high) <= 0) return segment.At(high);
    for (int axis = 0; axis < 3; ++axis) {
        if (segment.span[axis] == 0) continue;
        for (const float face : {-box[axis], box[axis]}) {
            const float t = (face - segment.start[axis]) / segment.span[axis];
            if (t > low && t < high) (slopeAt(t) < 0 ? low : high) = t;
        }
    }
    return segment.At(Lerp(low, high, InverseLerp(slopeAt(low), slopeAt(high), 0)));
}

/// For a segment that reaches into the box: the face by which it gets out soonest.
Gap WayOut(const Segment& segment, Vec3 box, Vec3 inside) {
    const Vec3 middle = segment.At(0.5f);
    const Vec3 depth = box + glm::abs(segment.span) * 0.5f - glm::abs(middle);
    const int axis = depth.x <= std::min(depth.y, depth.z) ? 0 : (depth.y <= depth.z ? 1 : 2);
    Gap gap{-std::max(depth[axis], 0.0f), kZero, inside};
    gap.normal[axis] = Sign(middle[axis]);
    gap.point[axis] = gap.normal[axis] * box[axis];
    return gap;
}

/// A round shape, seen from the space of another.
class RoundPair {
public:
    RoundPair(const Shape& round, const Shape& other)
        : _other(other), _toLocal(Inverse(other.rotation)), _radii(round.radius + other.radius) {
        const Vec3 half = round.core.y == 0 ? kZero : Local(round.rotation * round.core);
        _segment = {Local(round.center - other.center) - half, half * 2.0f};
    }

    Vec3 Local(Vec3 direction) const { return _toLocal * direction; }

    Gap LocalGap(Vec3 offset) const {
        const Segment segment{_segment.start + offset, _segment.span};
        const Vec3 nearest = NearestToBox(segment, _other.core);
        const Vec3 onCore = ClampToBox(nearest, _other.core);
        const float distance = Distance(nearest, onCore);
        Gap gap = distance > kTinyLength ? Gap{distance, (nearest - onCore) / distance, onCore}
                                         : WayOut(segment, _other.core, onCore);
        gap.distance -= _radii;
        return gap;
    }

    Gap ToWorld(const Gap& gap) const {
        const Vec3 normal = _other.rotation * gap.normal;
        return {gap.distance, normal, _other.center + _other.rotation * gap.point + normal * _other.radius};
    }

private:
    const Shape& _other;
    Quat _toLocal;
    float _radii;
    Segment _segment;
};

Vec3 NearestInCore(const Shape& shape, Vec3 point) {
    return shape.center + shape.rotation * ClampToBox(Inverse(shape.rotation) * (point - shape.center), shape.core);
}

/// The widest gap along the fifteen directions that can part two boxes.
Gap GapBetweenBoxes(const Shape& shape, const Shape& other) {
    const glm::mat3 own = glm::mat3_cast(shape.rotation);
    const glm::mat3 others = glm::mat3_cast(other.rotation);
    Gap widest{-kInfinity, kUp, NearestInCore(other, shape.center)};
    const auto measure = [&](Vec3 axis) {
        const float apart = Dot(shape.center - other.center, axis);
        const float reach = Dot(glm::abs(axis * own), shape.core) + Dot(glm::abs(axis * others), other.core);
        const float distance = std::abs(apart) - reach - shape.radius - other.radius;
        if (distance > widest.distance) widest = {distance, axis * Sign(apart), widest.point};
    };
    for (int i = 0; i < 3; ++i) {
        measure(own[i]);
        measure(others[i]);
        for (int j = 0; j < 3; ++j) {
            if (const Vec3 across = Cross(own[i], others[j]); SqrLength(across) > 1e-6f) measure(Normalized(across));
        }
    }
    return widest;
}

}  // namespace

Shape Shape::Capsule(Vec3 point1, Vec3 point2, float radius) {
    const Vec3 half = (point2 - point1) * 0.5f;
    return {point1 + half, FromToRotation(kUp, half), kUp * Length(half), std::abs(radius)};
}

Bounds Shape::GetBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {center, glm::abs(axes[0]) * core.x + glm::abs(axes[1]) * core.y + glm::abs(axes[2]) * core.z + radius};
}

Gap GapBetween(const Shape& shape, const Shape& other) {
    if (shape.IsRound()) {
        const RoundPair pair(shape, other);
        return pair.ToWorld(pair.LocalGap(kZero));
    }
    if (!other.IsRound()) return GapBetweenBoxes(shape, other);
    const Gap reverse = GapBetween(other, shape);
    return {reverse.distance, -reverse.normal, reverse.point + reverse.normal * reverse.distance};
}

// Both shapes are convex, so advancing until the plane between them is reached can never overshoot.
std::optional<Impact> FirstImpact(const Shape& round, Vec3 direction, float maxDistance, const Shape& other) {
    constexpr int kMostAdvances = 32;
    constexpr float kGrazing = 0.0001f;  // The sine of an angle that counts as parallel.

    const RoundPair pair(round, other);
    const Vec3 heading = pair.Local(direction);
    float travelled = 0;
    Gap gap = pair.LocalGap(kZero);
    for (int i = 0; i < kMostAdvances; ++i) {
        const float closing = -Dot(heading, gap.normal);
        if (!(closing > kGrazing)) return {};
        if (gap.distance <= kTouch) break;
        travelled += gap.distance / closing;
        if (travelled > maxDistance) return {};
        // A point that lands on an edge has no normal of its own there, and keeps that of its approach.
        const Gap next = pair.LocalGap(heading * travelled);
        const bool isSharp = round.radius + other.radius == 0 && next.distance <= kTouch;
        gap = {next.distance, isSharp && -Dot(heading, next.normal) <= kGrazing ? gap.normal : next.normal, next.point};
    }
    gap = pair.ToWorld(gap);
    return Impact{travelled, gap.normal, gap.point};
}

}  // namespace engine
