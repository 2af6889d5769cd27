/*
 * Places each trigger shape in the world by its object and passes the colliders it overlaps to the
 * trigger's tracker.
 */
#include "korvane/physics/trigger_casts.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace korvane {

void KRTriggerCastEvent::Cast(Entity trigger, const Shape& shape) {
    // The buffer is kept between casts and may hold colliders of earlier ones, so only the
    // reported part is passed on: 3 of 10 when three are found. A negative hitCount counts as 0.
    _colliders.resize(std::max(hitCount, 0));
    contacts.Update(trigger, std::span(_colliders).first(Physics::Overlap(shape, _colliders, layerMask)));
}

Shape KRBoxTriggerCastEvent::On(const SceneObject& object) const {
    return Shape::Box(object.TransformPoint(bounds.center), bounds.extents, object.Rotation());
}

Shape KRSphereTriggerCastEvent::On(const SceneObject& object) const {
    return Shape::Sphere(object.TransformPoint(center), radius);
}

Shape KRCapsuleTriggerCastEvent::On(const SceneObject& object) const {
    return Shape::Capsule(object.TransformPoint(point1), object.TransformPoint(point2), radius);
}

}  // namespace korvane
