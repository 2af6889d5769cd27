#pragma once

#include <vector>

#include "engine/math/bounds.h"
#include "engine/physics/shape.h"
#include "engine/scene/layers.h"
#include "korvane/ecs/marks.h"
#include "korvane/physics/contact_tracker.h"

namespace engine {
class Rigidbody;
class SceneObject;
}  // namespace engine

namespace korvane {

// A trigger is a KRTriggerCastEvent, one shape and KRTrigger3D_Active. It is cast at every fixed step.

/// Without it, a trigger's contacts all exit and it finds no more.
struct KRTrigger3D_Active {};

struct KRTriggerCastEvent {
    int hitCount = 10;    ///< The most colliders that one cast reports.
    LayerMask layerMask;  ///< An empty one finds nothing.
    KR_FIELDS(hitCount, layerMask);

    ContactTracker contacts;

    void Cast(Entity trigger, const Shape& shape);

private:
    std::vector<Ref<Collider>> _colliders;
};

// A shape's points follow the object's scale; its radius and half extents do not.

struct KRBoxTriggerCastEvent {
    Bounds bounds = Bounds::FromSize(kZero, kOne);
    KR_FIELDS(bounds);

    Shape On(const SceneObject& object) const;
};

struct KRSphereTriggerCastEvent {
    Vec3 center;
    float radius = 2;
    KR_FIELDS(center, radius);

    Shape On(const SceneObject& object) const;
};

struct KRCapsuleTriggerCastEvent {
    Vec3 point1;
    Vec3 point2{0, 4, 0};
    float radius = 2;
    KR_FIELDS(point1, point2, radius);

    Shape On(const SceneObject& object) const;
};

/// For fast objects: sweeps the entity's sphere, without its centre offset, along the way since the last fixed step.
struct TriggerInterpolationCastEvent {
    int hitCount = 0;
    LayerMask layerMask;
    KR_FIELDS(Required(hitCount), layerMask);

    bool isInitialized = false;  ///< Its first active step only takes the position.
    Vec3 previousPosition;
    ContactTracker contacts;

    void PoolReset(const TriggerInterpolationCastEvent&) { isInitialized = false; }
};

struct RigidbodyRef {
    Ref<Rigidbody> instance;
    KR_FIELDS(instance);
};

}  // namespace korvane
