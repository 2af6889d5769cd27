#include "engine/navigation/avoidance.h"

#include <tuple>

#include "engine/core/list.h"

namespace engine {
namespace {

constexpr float kSight = 4;           ///< Members further apart than this, edge to edge, ignore each other.
constexpr float kOtherFloor = 3;      ///< As do those this far above each other.
constexpr float kForesight = 0.6f;    ///< Seconds.
constexpr float kReaction = 0.2f;     ///< Seconds that it takes at least for stepping aside.
constexpr float kTouching = 0.15f;    ///< A gap within which one that gives way stops closing in.
constexpr float kSettled = 0.02f;     ///< An overlap that is let be, so that a crowd comes to rest.
constexpr float kMutualShare = 0.4f;  ///< Of an overlap, per frame. Half would make a tight crowd tremble.

/// How another member lies to one.
struct Bearing {
    Vec3 direction;
    float distance;
    float reach;  ///< The distance at which they touch.
};

/// The other is about where it wants to be, and this one is headed beyond it.
bool PassesBy(const CrowdMember& self, const CrowdMember& other, const Bearing& bearing) {
    return other.wayLeft < bearing.reach && self.wayLeft > bearing.distance + other.wayLeft + kTouching;
}

/// One who stands, or would, is pushed aside rather than waited for: in a doorway it would close the way.
bool GivesWay(const CrowdMember& self, const CrowdMember& other, const Bearing& bearing) {
    if (!other.isPushable || PassesBy(other, self, bearing)) return true;
    return other.wanted != kZero && other.wayLeft < self.wayLeft && !PassesBy(self, other, bearing);
}

/// Sideways, by as much as it takes to miss the other at their closest.
Vec3 Sidestep(const CrowdMember& self, const CrowdMember& other, const Bearing& bearing) {
    const Vec3 closing = self.wanted - other.velocity;
    const Vec3 offset = bearing.direction * bearing.distance;
    const float seconds = IsZero(closing) ? 0 : Dot(offset, closing) / SqrLength(closing);
    if (seconds <= 0 || bearing.distance - bearing.reach > Length(closing) * kForesight) return kZero;

    const Vec3 miss = offset - closing * seconds;
    const float lacking = bearing.reach - Length(miss);
    if (lacking <= 0) return kZero;
    // Head on, both keep to their right.
    const Vec3 side = Length(miss) > kSettled ? -Normalized(miss) : Cross(kUp, Normalized(closing));
    const Vec3 sidestep = ProjectOnPlane(side, self.wanted) * (lacking / std::max(seconds, kReaction));
    return ClampLength(sidestep, Length(self.wanted));
}

void React(CrowdMember& self, const CrowdMember& other, const Bearing& bearing) {
    if (!self.isPushable) return;
    const float overlap = bearing.reach - bearing.distance;
    if (overlap > kSettled) self.push -= bearing.direction * overlap * (other.isPushable ? kMutualShare : 1);
    if (self.wanted == kZero) return;

    // There is no way round one who stands at the destination.
    if (self.wayLeft > bearing.distance + bearing.reach / 2) self.swerve += Sidestep(self, other, bearing);
    if (overlap > -kTouching && GivesWay(self, other, bearing)) {
        const float otherRetreats = std::max(Dot(other.velocity, bearing.direction), 0.0f);
        const float closing = Dot(self.wanted + self.swerve, bearing.direction) - otherRetreats;
        if (closing > 0) self.swerve -= bearing.direction * closing;
    }
}

/// Whether two lie too far apart along Z for Meet to do anything: the same test, on one axis of the two.
bool OutOfSightAlongZ(float z, float otherZ, float reach) {
    const float offset = otherZ - z;
    return offset * offset > (reach + kSight) * (reach + kSight);
}

/// Whether two that both want to stay put lie too far apart to push each other: then they do nothing to each other.
/// Within half the overlap that is let be, so that rounding cannot pass over a push.
bool StayApart(const CrowdMember& a, const CrowdMember& b) {
    if (!a.isPushable && !b.isPushable) return true;
    const float reach = a.radius + b.radius - kSettled / 2;
    return reach <= 0 || SqrLength(Flat(b.position - a.position)) >= reach * reach;
}

/// `pair` picks the way in which two on the very same spot part.
void Meet(CrowdMember& a, CrowdMember& b, int pair) {
    const Vec3 offset = b.position - a.position;
    const float reach = a.radius + b.radius;
    if (SqrLength(Flat(offset)) > (reach + kSight) * (reach + kSight) || std::abs(offset.y) > kOtherFloor) return;

    const float distance = Length(Flat(offset));
    const Vec3 direction = distance > kTinyLength ? Flat(offset) / distance : Vec3(std::sin(pair), 0, std::cos(pair));
    React(a, b, {direction, distance, reach});
    React(b, a, {-direction, distance, reach});
}

}  // namespace

void Avoidance::Resolve(std::span<CrowdMember> members) {
    _spans.clear();
    for (int i = 0; i < Count(members); ++i) {
        const float x = members[i].position.x;
        const float radius = members[i].radius;
        const bool stays = !members[i].isPushable || members[i].wanted == kZero;
        if (radius > 0) _spans.push_back({x - radius, x + radius + kSight, members[i].position.z, radius, i, stays});
    }
    std::ranges::sort(_spans, {}, [](const Span& span) { return std::tuple(span.start, span.member); });

    for (auto a = _spans.begin(); a != _spans.end(); ++a) {
        for (auto b = a + 1; b != _spans.end() && b->start <= a->end; ++b) {
            if (OutOfSightAlongZ(a->z, b->z, a->radius + b->radius)) continue;
            if (a->stays && b->stays && StayApart(members[a->member], members[b->member])) continue;
            Meet(members[a->member], members[b->member], a->member + b->member);
        }
    }
}

}  // namespace engine
