/*
 * Casts the entity triggers at each fixed step and clears the contact events at its end. Two
 * systems overlap or sweep the active triggers, and a counterpart of each closes the contacts of
 * triggers that lack KRTrigger3D_Active. What touched a trigger at the step before is kept in the
 * tracker of its cast component, not in the events, so deleting the events loses no contact.
 */
#include "korvane/physics/physics_systems.h"

#include "engine/physics/physics.h"
#include "korvane/physics/contact_events.h"
#include "korvane/physics/trigger_casts.h"

namespace korvane {

// Queries stand in for filters where content may never use a kind, which would then count as code that never ran.

class KRPhysics3DTriggerCastSystem final : public KRECSSystem {
    void Tick() override {
        CastEach<KRBoxTriggerCastEvent>();
        CastEach<KRSphereTriggerCastEvent>();
        CastEach<KRCapsuleTriggerCastEvent>();
    }

    template <class Form>
    void CastEach() const {
        // A trigger needs exactly one shape: two would share one tracker, and what the first finds
        // and the second misses would enter and exit in the same step.
        for (const Entity trigger : GetWorld().Query<With<Form, KRTriggerCastEvent, KRTrigger3D_Active>>()) {
            trigger.Get<KRTriggerCastEvent>().Cast(trigger, trigger.Get<Form>().On(ObjectOf(trigger)));
        }
    }
};
KR_SYSTEM(KRPhysics3DTriggerCastSystem);

class KRPhysics3DTriggerInactiveCastSystem final : public KRECSSystem {
    void Tick() override {
        CloseEach<KRBoxTriggerCastEvent>();
        CloseEach<KRSphereTriggerCastEvent>();
        CloseEach<KRCapsuleTriggerCastEvent>();
    }

    template <class Form>
    void CloseEach() const {
        // An inactive trigger is met here at every step, but Close does nothing once its contacts
        // are empty, so the exits are recorded once.
        for (const Entity trigger : GetWorld().Query<With<Form, KRTriggerCastEvent>, Without<KRTrigger3D_Active>>()) {
            trigger.Get<KRTriggerCastEvent>().contacts.Close(trigger);
        }
    }
};
KR_SYSTEM(KRPhysics3DTriggerInactiveCastSystem);

class Physics3DTriggerInterpolationCastSystem final : public KRECSSystem {
    Filter<With<KRSphereTriggerCastEvent, TriggerInterpolationCastEvent, KRTrigger3D_Active>> _spheres{*this};
    Filter<With<TriggerInterpolationCastEvent, KRTrigger3D_Active>> _moving{*this};
    std::vector<RaycastHit> _hits;
    std::vector<Ref<Collider>> _colliders;

    void Tick() override {
        for (Entity trigger : _spheres) {
            auto& sweep = trigger.Get<TriggerInterpolationCastEvent>();
            if (sweep.isInitialized) Sweep(trigger, sweep);
        }
        // Positions are taken after the sweeps, which still need those of the step before.
        for (Entity trigger : _moving) {
            auto& sweep = trigger.Get<TriggerInterpolationCastEvent>();
            sweep.previousPosition = PositionOf(trigger);
            sweep.isInitialized = true;
        }
    }

    void Sweep(Entity trigger, TriggerInterpolationCastEvent& sweep) {
        // From (0, 0, 0) to (0, 0, 3) the sphere is swept along (0, 0, 1) for a length of 3.
        const Vec3 way = PositionOf(trigger) - sweep.previousPosition;
        const float radius = trigger.Get<KRSphereTriggerCastEvent>().radius;
        // The size of the buffer is the limit on hits, and a negative hitCount counts as 0. The
        // second resize cuts it to the hits reported: with a hitCount of 8 and three hits it goes
        // from 8 to 3, so no blank hit reaches the loop below.
        _hits.resize(std::max(sweep.hitCount, 0));
        _hits.resize(Physics::SphereCastAll(sweep.previousPosition, radius, Normalized(way), _hits, Length(way),
                                            sweep.layerMask));
        _colliders.clear();
        for (const RaycastHit& hit : _hits) _colliders.push_back(hit.collider);
        sweep.contacts.Update(trigger, _colliders);
    }
};
KR_SYSTEM(Physics3DTriggerInterpolationCastSystem);

class Physics3DTriggerInactiveInterpolationCastSystem final : public KRECSSystem {
    Filter<With<KRSphereTriggerCastEvent, TriggerInterpolationCastEvent>, Without<KRTrigger3D_Active>> _idle{*this};

    void Tick() override {
        // The sweep has a tracker of its own; that of a KRTriggerCastEvent on the same entity is
        // closed by the other inactive system.
        for (Entity trigger : _idle) trigger.Get<TriggerInterpolationCastEvent>().contacts.Close(trigger);
    }
};
KR_SYSTEM(Physics3DTriggerInactiveInterpolationCastSystem);

// Deletes the events of the providers as well as those of the cast systems, so a reader that ran
// after this one would find none.
class KRPhysics3DCleanSystem final : public KRECSSystem {
    void Tick() override {
        DeleteEvery<KRTrigger3D_Enter>();
        DeleteEvery<KRTrigger3D_Stay>();
        DeleteEvery<KRTrigger3D_Exit>();
        DeleteEvery<KRCollision3D_Enter>();
        DeleteEvery<KRCollision3D_Stay>();
        DeleteEvery<KRCollision3D_Exit>();
    }

    template <class Event>
    void DeleteEvery() const {
        for (const Entity entity : GetWorld().Query<With<Event>>()) entity.Delete<Event>();
    }
};
KR_SYSTEM(KRPhysics3DCleanSystem);

}  // namespace korvane
