#pragma once

#include "korvane/ecs/authoring.h"
#include "korvane/physics/trigger_casts.h"

namespace korvane {

// What these report waits for the next pass of the fixed group.

/// Copies the trigger contacts of its object's colliders onto its entity.
class KRTriggerEventsProvider final : public KRAuthoring {
    void Setup(World& world, PackedEntity packedEntity) override;
    void OnLoaded(const Json&) const { RequireEntity(); }
    KR_FIELDS();
};

/// Copies the collisions of its object's colliders onto its entity.
class KRCollisionEventsProvider final : public KRAuthoring {
    void Setup(World& world, PackedEntity packedEntity) override;
    void OnLoaded(const Json&) const { RequireEntity(); }
    KR_FIELDS();
};

/// A trigger that casts from its own fixed step. While its object is inactive its contacts neither stay nor exit.
class KRTriggerCastEventsProvider : public KRAuthoring {
    virtual Shape CastShape() const = 0;
    void OnFixedStep() final;
    void OnLoaded(const Json&) const { RequireEntity(); }

    KRTriggerCastEvent _cast;
    KR_FIELDS(Inline(_cast));
};

/// Its box never turns with the object.
class KRBoxTriggerCastEventsProvider final : public KRTriggerCastEventsProvider {
    Shape CastShape() const override;

    KRBoxTriggerCastEvent _box;
    KR_DERIVED_FIELDS(KRTriggerCastEventsProvider, Inline(_box));
};

class KRSphereTriggerCastEventsProvider final : public KRTriggerCastEventsProvider {
    Shape CastShape() const override { return _sphere.On(GetObject()); }

    KRSphereTriggerCastEvent _sphere;
    KR_DERIVED_FIELDS(KRTriggerCastEventsProvider, Inline(_sphere));
};

class KRCapsuleTriggerCastEventsProvider final : public KRTriggerCastEventsProvider {
    Shape CastShape() const override { return _capsule.On(GetObject()); }

    KRCapsuleTriggerCastEvent _capsule;
    KR_DERIVED_FIELDS(KRTriggerCastEventsProvider, Inline(_capsule));
};

void RegisterPhysicsProviders(TypeRegistry& types);

}  // namespace korvane
