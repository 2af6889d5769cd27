/*
 * Turns the game's calls into motion that the simulation picks up. Velocity setters and forces go
 * through Disturb, which also wakes the body. Resimulate alone enters the body into the simulation
 * or takes it out, whenever running or kinematic changes.
 */
#include "engine/physics/rigidbody.h"

#include "engine/assets/json.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Rigidbody::SetKinematic(bool kinematic) {
    _isKinematic = kinematic;
    Resimulate();
}

void Rigidbody::SetVelocity(Vec3 velocity) { Disturb(_velocity, velocity); }
void Rigidbody::SetAngularVelocity(Vec3 velocity) { Disturb(_angularVelocity, ClampLength(velocity, _maxSpin)); }

Quat Rigidbody::Rotation() const { return GetObject().Rotation(); }
void Rigidbody::SetRotation(Quat rotation) { GetObject().SetRotation(rotation); }

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    const bool byMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
    const bool atOnce = mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
    // A force of 10 on a mass of 2 adds 5 to the acceleration; an impulse of 10 adds 5 to the
    // velocity right away.
    Vec3& motion = atOnce ? _velocity : _acceleration;
    Disturb(motion, motion + (byMass ? force / _mass : force));
}

void Rigidbody::AddExplosionForce(float force, Vec3 point, float radius, ForceMode mode) {
    const Vec3 away = CenterOfMass() - point;
    // With a radius of 10, a body 2.5 away gets 0.75 of the force.
    const float share = 1 - InverseLerp(0, radius, Length(away));
    // A body exactly at the point has no direction away from it, and is pushed up.
    if (share > 0) AddForce((IsZero(away) ? kUp : Normalized(away)) * force * share, mode);
}

void Rigidbody::AddAngularAcceleration(Vec3 acceleration) {
    Disturb(_angularAcceleration, _angularAcceleration + acceleration);
}

void Rigidbody::OnLoaded(const Json& source) {
    // AddForce divides by the mass.
    if (_mass <= 0) source.At("mass").Fail("a mass is above 0");
}

void Rigidbody::OnWake() {
    WatchPose();
    for (const Ref<Collider>& collider : GetObject().GetComponentsInChildren<Collider>(Inactive::Include)) {
        // Colliders that woke before this body look for their body again.
        if (collider->IsAwake()) collider->FindBody();
    }
}

void Rigidbody::Resimulate() {
    // Does nothing unless the dynamic state has changed, so switching off a kinematic body ends
    // here.
    if (std::exchange(_simulated, IsDynamic()) == IsDynamic()) return;
    Simulation& simulation = PhysicsWorld::Get().simulation;
    if (_simulated) {
        simulation.Add(*this);
    } else {
        simulation.Remove(*this);
        _velocity = _angularVelocity = _acceleration = _angularAcceleration = kZero;
    }
    _asleep = false;
    // Destroyed colliders must go before the loop below dereferences the rest.
    std::erase(_colliders, nullptr);
    for (const Ref<Collider>& collider : _colliders) simulation.NoteChange(*collider);
}

void Rigidbody::Disturb(Vec3& motion, Vec3 value) {
    // A value that is not finite is ignored, and the former motion stays.
    if (_isKinematic || !IsFinite(value)) return;
    motion = value;
    _disturbed = true;
    _asleep = false;
}

std::vector<Shape> Rigidbody::WorldShapes() const {
    std::vector<Shape> shapes;
    for (const Ref<Collider>& collider : _colliders) {
        if (collider && collider->IsRunning() && !collider->IsTrigger()) shapes.push_back(collider->WorldShape());
    }
    return shapes;
}

Vec3 Rigidbody::CenterOfMass() const {
    const std::vector<Shape> shapes = WorldShapes();
    Vec3 sum;
    for (const Shape& shape : shapes) sum += shape.center;
    // Each shape counts the same whatever its size: centres at 0 and 4 give 2. Without shapes the
    // object's position avoids a division by zero.
    return shapes.empty() ? GetObject().Position() : sum / static_cast<float>(shapes.size());
}

}  // namespace engine
