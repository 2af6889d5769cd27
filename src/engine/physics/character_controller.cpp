#include "engine/physics/character_controller.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr int kMostSlides = 4;
constexpr float kShortestMove = 0.0001f;

/// One move of a controller. It is a value, so that a way can be tried on a copy.
struct Walk {
    const CharacterController* controller;
    Shape capsule;
    float leastUp;      ///< Of the normal of a slope that can be stood on.
    float highestStep;  ///< In the world.
    bool grounded = false;
    bool slipped = false;  ///< It came down on something that it cannot stand on.

    LayerMask Layers() const { return Physics::CollidingWith(controller->GetObject().Layer()); }

    bool IsBlockedBy(const Collider& other) const {
        return !other.IsTrigger() && !other.IsDynamic() && !other.GetObject().IsWithin(controller->GetObject());
    }

    bool CanStandOn(const Impact& impact) const {
        return impact.normal.y >= leastUp || (impact.normal.y > 0 && impact.point.y <= highestStep);
    }

    /// Gets out of whatever it has been put into, or has been closed on it.
    void Unstick() {
        constexpr float kHarmless = 0.001f;
        bool stuck = true;
        for (int i = 0; i < kMostSlides && std::exchange(stuck, false); ++i) {
            PhysicsWorld::Get().index.VisitNear(
                capsule.GetBounds(), Layers(), [&](Collider& other, const Shape& shape) {
                    const Gap gap = IsBlockedBy(other) ? GapBetween(capsule, shape) : Gap();
                    if (gap.distance > -kHarmless) return;
                    capsule.center -= gap.normal * gap.distance;
                    stuck = true;
                });
        }
    }

    /// Goes straight until something stops it, and leaves in `way` what remains of it.
    std::optional<Impact> Advance(Vec3& way) {
        const Vec3 direction = Normalized(way);
        float distance = Length(way);
        std::optional<Impact> first;
        const auto test = [&](Collider& other, const Shape& shape) {
            const auto impact = IsBlockedBy(other) ? FirstImpact(capsule, direction, distance, shape) : std::nullopt;
            if (!impact) return distance;
            // Of two surfaces that it already touches, the one that it heads into more squarely.
            const bool isTie = first && impact->distance == first->distance;
            if (!isTie || Dot(impact->normal - first->normal, direction) < 0) first = impact;
            return distance = impact->distance;
        };
        PhysicsWorld::Get().index.VisitAlong(capsule.GetBounds(), direction, distance, Layers(), test);
        const Vec3 done = first ? direction * distance : way;
        capsule.center += done;
        way -= done;
        return first;
    }

    /// Returns whether anything was in the way.
    bool Cross(const Vec3 wanted) {
        bool met = false;
        Vec3 way = wanted;
        for (int i = 0; i < kMostSlides && Length(way) > kShortestMove && Dot(way, wanted) > 0; ++i) {
            const std::optional<Impact> impact = Advance(way);
            if (!impact) break;
            met = true;
            if (IsHeadOn(*impact, way)) {
                RoundCorner(way);
                break;
            }
            // What is too steep counts as an upright wall, so that it is never climbed.
            way = ProjectOnPlane(way, impact->normal.y >= leastUp ? impact->normal : Flat(impact->normal));
        }
        return met;
    }

    bool IsHeadOn(const Impact& impact, Vec3 way) const {
        constexpr float kSquarely = 0.96f;  // cosine of the angle between the way and the wall's normal
        return impact.normal.y < leastUp && Dot(Normalized(Flat(impact.normal)), Normalized(way)) < -kSquarely;
    }

    /// Of a wall met head on that ends a little to one side, such as a doorway's jamb, steps towards its end by the
    /// length of the remaining way, so that the walker is not held there but slides round it.
    void RoundCorner(Vec3 way) {
        constexpr int kTries = 6;
        constexpr float kReach = 1.0f;  // radii, to the side
        const float length = Length(way);
        const Vec3 heading = way / length;
        const Vec3 side = Normalized(engine::Cross(kUp, heading));
        for (int i = 1; i <= kTries; ++i) {
            for (const float sign : {1.0f, -1.0f}) {
                const Vec3 shift = side * (sign * kReach * controller->Radius() * float(i) / kTries);
                if (!CanSlideOnFrom(shift, heading * length)) continue;
                Vec3 step = Normalized(shift) * std::min(length, Length(shift));
                Advance(step);
                return;
            }
        }
    }

    /// Whether, moved aside by `shift`, it could go on along `way` or at least slide along what it meets.
    bool CanSlideOnFrom(Vec3 shift, Vec3 way) const {
        Walk probe = *this;
        if (probe.Advance(shift)) return false;
        const std::optional<Impact> impact = probe.Advance(way);
        return !impact || !IsHeadOn(*impact, way);
    }

    /// Returns how far it got.
    float Rise(float height) {
        Vec3 way = kUp * height;
        if (height > kShortestMove) Advance(way);
        return height - way.y;
    }

    void Drop(float depth) {
        Vec3 way = kDown * depth;
        for (int i = 0; i < kMostSlides && way.y < -kShortestMove; ++i) {
            const std::optional<Impact> impact = Advance(way);
            if (!impact) return;
            grounded = CanStandOn(*impact);
            if (grounded) return;
            slipped = true;
            way = ProjectOnPlane(way, impact->normal);
        }
    }
};

}  // namespace

void CharacterController::Move(Vec3 displacement) {
    if (!IsRunning() || !IsFinite(displacement)) return;
    const Shape start = WorldShape();
    Walk walk{this, start, std::cos(_slopeLimit * kDegToRad)};
    walk.Unstick();
    walk.Rise(displacement.y);
    walk.highestStep = walk.capsule.GetBounds().Min().y + _stepOffset;

    const float depth = std::max(-displacement.y, 0.0f);
    Walk stepping = walk;
    const bool met = walk.Cross(Flat(displacement));
    walk.Drop(depth);
    if (met) {
        // What it met may be a ledge.
        const float lift = stepping.Rise(_stepOffset);
        stepping.Cross(Flat(displacement));
        stepping.Drop(lift + depth);
        const float gain = Dot(stepping.capsule.center - walk.capsule.center, Flat(displacement));
        if (stepping.grounded && !stepping.slipped && gain > 0) walk = stepping;
    }

    _grounded = walk.grounded;
    const Vec3 moved = walk.capsule.center - start.center;
    if (moved != kZero) GetObject().SetPosition(GetObject().Position() + moved);
}

}  // namespace engine
