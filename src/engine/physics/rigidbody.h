#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
struct Shape;

/// Force and Acceleration act during the next fixed step; Impulse and VelocityChange at once.
/// Force and Impulse are divided by the mass.
KR_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange);

/// Lets the simulation move its object. Its shape is that of the solid colliders on the object and on the descendants
/// that have no body of their own. Writing the object's pose puts the body there. Switching it off brings it to rest.
class Rigidbody final : public Component {
public:
    /// A kinematic body is moved by the game alone, and ignores velocities and forces.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    /// Running and not kinematic.
    bool IsDynamic() const { return IsRunning() && !_isKinematic; }
    /// It has come to rest, and costs nothing until something disturbs it.
    bool IsAsleep() const { return _asleep; }

    /// The share of its velocity that it loses per second.
    float Drag() const { return _drag; }

    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians per second about the world's axes.
    Vec3 AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(Vec3 velocity);
    /// The object's.
    Quat Rotation() const;
    void SetRotation(Quat rotation);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Away from the point, fading to nothing at the radius; a radius of 0 reaches everywhere in full.
    void AddExplosionForce(float force, Vec3 point, float radius, ForceMode mode = ForceMode::Force);
    /// Radians per second squared, during the next fixed step. The spin is capped.
    void AddAngularAcceleration(Vec3 acceleration);

private:
    friend class Collider;
    friend class SimulatedBody;

    void OnLoaded(const Json& source);
    void OnWake() override;
    void OnEnable() override { Resimulate(); }
    void OnDisable() override { Resimulate(); }
    void OnMoved() override { _moved = true; }
    void OnLayerChanged() override { _reshaped = true; }

    void Resimulate();
    void Disturb(Vec3& motion, Vec3 value);
    /// Those of its solid colliders that are running.
    std::vector<Shape> WorldShapes() const;
    /// The mean of its shapes' centres.
    Vec3 CenterOfMass() const;

    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    float _maxSpin = 7;  ///< Radians per second.
    float _friction = 0.6f;
    float _bounciness = 0;  ///< 1 keeps all of its speed.
    KR_FIELDS(_isKinematic, _useGravity, _mass, _drag, _angularDrag, _maxSpin, _friction, _bounciness);

    Vec3 _velocity;
    Vec3 _angularVelocity;
    Vec3 _acceleration;
    Vec3 _angularAcceleration;
    std::vector<Ref<Collider>> _colliders;
    bool _simulated = false;
    bool _asleep = false;

    // What the game has done to it since the last step.
    bool _disturbed = false;
    bool _moved = false;
    bool _reshaped = false;
};

}  // namespace engine
