/*
 * Measures each watched collider against its surroundings once per step and reports how its
 * touches differ from those of the step before. FindTouches fills the shared `_current` list, and
 * Compare turns it into reports and keeps it for the next step. Listeners are called after all
 * watched colliders have been compared.
 */
#include "engine/physics/contact_tracker.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kSkin = 0.05f;  ///< Solids this near collide: the solver rests a body about that exactly.

bool BelongTogether(const Collider& a, const Collider& b) {
    // The null check keeps two colliders without a body from counting as parts of the same one.
    return &a.GetObject() == &b.GetObject() || (a.AttachedBody() && a.AttachedBody() == b.AttachedBody());
}

Vec3 VelocityOf(const Collider& collider) { return collider.IsDynamic() ? collider.AttachedBody()->Velocity() : kZero; }

}  // namespace

void ContactTracker::Step() {
    std::erase_if(_watched, [](const Watched& watched) { return !watched.collider; });
    for (Watched& watched : _watched) {
        _current.clear();
        // For a collider that is switched off the list stays empty, so Compare ends all its
        // touches.
        if (watched.collider->IsRunning()) FindTouches(*watched.collider);
        Compare(watched);
    }
    // Only now, since a listener may move, switch or add colliders.
    for (const Report& report : _reports) Guarded("Contact", [&] { Raise(report); });
    _reports.clear();
}

void ContactTracker::FindTouches(Collider& collider) {
    const Shape shape = collider.WorldShape();
    const Bounds near{shape.center, shape.GetBounds().extents + kSkin};
    const LayerMask layers = Physics::CollidingWith(collider.GetObject().Layer());
    _index.VisitNear(near, layers, [&](Collider& other, const Shape& otherShape) {
        const bool isTrigger = collider.IsTrigger() || other.IsTrigger();
        // The index also finds the collider itself, which shares its own object and is dropped
        // here.
        if (BelongTogether(collider, other) || !(isTrigger || collider.IsDynamic() || other.IsDynamic())) return;
        const Gap gap = GapBetween(shape, otherShape);
        // At a gap of 0.03 two solids collide, but a trigger is not yet touched.
        if (gap.distance > (isTrigger ? 0 : kSkin)) return;
        const Vec3 velocity = VelocityOf(other) - VelocityOf(collider);
        _current.push_back(
            {ColliderIndex::SerialOf(other), isTrigger, {other, other.GetObject(), gap.point, gap.normal, velocity}});
    });
    // Compare searches this list by halves, now and again in the next step as the previous one.
    std::ranges::sort(_current, {}, &Touch::serial);
}

// With serials 3 and 5 before and 5 and 8 now, 5 continues, 8 begins and 3 ends. An ending touch
// is reported with the point and velocity last measured.
void ContactTracker::Compare(Watched& watched) {
    const auto holds = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::ranges::binary_search(touches, touch.serial, {}, &Touch::serial);
    };
    for (const Touch& touch : _current) {
        const ContactPhase phase = holds(watched.touches, touch) ? ContactPhase::Continue : ContactPhase::Begin;
        _reports.push_back({watched.collider, phase, touch});
    }
    for (const Touch& touch : watched.touches) {
        if (!holds(_current, touch)) _reports.push_back({watched.collider, ContactPhase::End, touch});
    }
    watched.touches = _current;
}

void ContactTracker::Raise(const Report& report) {
    const Collision& collision = report.touch.collision;
    // The other collider may be gone by now, through an earlier listener or since the step that
    // recorded an ending touch.
    if (!collision.collider) return;
    const ContactSignals& signals = report.collider->Contacts();
    if (report.touch.isTrigger) {
        signals.Triggered.Raise(report.phase, collision.collider);
    } else {
        signals.Collided.Raise(report.phase, collision);
    }
}

}  // namespace engine
