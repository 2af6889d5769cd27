/*
 * Ties a collider to the index that queries search, to the simulation and to the body it belongs
 * to. Its shape is worked out on demand: ScaledShape gives it about the origin, and WorldShape
 * places it by the object's pose. Waking enters it in the index and finds its body; later changes
 * mark the index entry stale, the body reshaped, or both.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Collider::SetCenter(Vec3 center) {
    _center = center;
    Reshape();
}

Shape Collider::WorldShape() const {
    const SceneObject& object = GetObject();
    Shape shape = ScaledShape(glm::abs(object.WorldScale()));
    // The centre goes through the signed scale, so that mirroring moves it, while the sizes above
    // use the absolute one.
    shape.center = object.TransformPoint(_center);
    shape.rotation = object.Rotation() * shape.rotation;
    return shape;
}

bool Collider::IsDynamic() const { return _body && _body->IsDynamic(); }

ContactSignals& Collider::Contacts() {
    if (!_contacts) {
        _contacts = std::make_unique<ContactSignals>();
        PhysicsWorld::Get().contacts.Watch(*this);
    }
    return *_contacts;
}

void Collider::Reshape() {
    // Before waking there is nothing to update, which lets BoxCollider's constructor set the
    // centre.
    if (!IsAwake()) return;
    OnMoved();
    ReshapeBody();
}

void Collider::OnWake() {
    WatchPose();
    PhysicsWorld::Get().index.Add(*this);
    FindBody();
}

void Collider::OnEnable() {
    PhysicsWorld::Get().index.Enable(*this);
    PhysicsWorld::Get().simulation.NoteChange(*this);
    ReshapeBody();
}

void Collider::OnDisable() {
    PhysicsWorld::Get().simulation.NoteChange(*this);
    ReshapeBody();
}

void Collider::OnDestroy() { PhysicsWorld::Get().index.Remove(*this); }

void Collider::OnMoved() {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.index.Invalidate(*this);
    if (IsRunning() && !IsDynamic()) world.simulation.NoteChange(*this);
}

void Collider::OnLayerChanged() {
    PhysicsWorld::Get().index.ChangeLayer(*this);
    PhysicsWorld::Get().simulation.NoteChange(*this);
}

void Collider::FindBody() {
    const Ref<Rigidbody> body = GetObject().GetComponentInParent<Rigidbody>();
    if (body == _body) return;
    // Called before and after the switch, since the old body loses a shape and the new one gains
    // it.
    ReshapeBody();
    if (_body) std::erase(_body->_colliders, Ref(*this));
    _body = body;
    if (_body) _body->_colliders.emplace_back(*this);
    ReshapeBody();
    PhysicsWorld::Get().simulation.NoteChange(*this);
}

void Collider::ReshapeBody() {
    // A trigger blocks nothing, so it does not count towards the body's shape.
    if (_body && !_isTrigger) _body->_reshaped = true;
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    Reshape();
}

Shape BoxCollider::ScaledShape(Vec3 scale) const { return Shape::Box(kZero, _size * scale * 0.5f, kIdentity); }

Shape SphereCollider::ScaledShape(Vec3 scale) const {
    return Shape::Sphere(kZero, _radius * std::max({scale.x, scale.y, scale.z}));
}

Shape CapsuleCollider::ScaledShape(Vec3 scale) const {
    const int axis = static_cast<int>(_axis);
    Shape shape = Shape::Sphere(kZero, _radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]));
    // The core is half the height less the round cap: 2 * 0.5 - 0.5 = 0.5 by default. A capsule
    // shorter than its diameter becomes a sphere.
    shape.core.y = std::max(_height * scale[axis] * 0.5f - shape.radius, 0.0f);
    if (_axis != CapsuleAxis::Y) shape.rotation = AngleAxis(90, _axis == CapsuleAxis::X ? kForward : kRight);
    return shape;
}

}  // namespace engine
