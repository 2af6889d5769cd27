/*
 * Carries a dynamic body between the game and Bullet, a fixed step at a time. BeforeStep passes on
 * what the game changed, by a rebuild, a new pose or a mere wake, then works acceleration and drag
 * into the velocities; AfterStep brings velocities and pose back to the object. BeforeStep must
 * come first, since it creates the solver body and clears the flags that AfterStep looks at.
 */
#include "engine/physics/simulated_body.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/time.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kThinnest = 0.05f;         ///< Half a thickness.
constexpr float kRestingSpeed = 0.3f;      ///< Slower for two seconds, in units or radians, a body falls asleep.
constexpr float kRollingFriction = 0.04f;  ///< Without it a ball would never stop.

// The clamp stops a strong drag from turning the velocity round: with a step of 0.02, a drag of 10
// keeps 0.8 of it, and one of 50 or more keeps nothing.
Vec3 Damped(Vec3 velocity, float drag) { return velocity * Clamp01(1 - drag * Time::kFixedStep); }

/// Makes the solver sweep the body whenever it could pass through something within one step.
void GuardAgainstTunnelling(btRigidBody& solver, const Shape& shape) {
    // Half of the thinnest side. A capsule's core is 0 in x and z, so its radius decides; a box of
    // 1, 0.2, 3 gives 0.2 and a swept sphere of 0.16.
    const float inside = std::max(std::min({shape.core.x, shape.core.y, shape.core.z}) + shape.radius, kThinnest);
    solver.setCcdMotionThreshold(inside);
    solver.setCcdSweptSphereRadius(inside * 0.8f);
}

}  // namespace

std::unique_ptr<btCollisionShape> MakeBulletShape(const Shape& shape) {
    if (!shape.IsRound()) return std::make_unique<btBoxShape>(ToBullet(glm::max(shape.core, kThinnest)));
    const float radius = std::max(shape.radius, kThinnest);
    if (shape.core.y == 0) return std::make_unique<btSphereShape>(radius);
    return std::make_unique<btCapsuleShape>(radius, shape.core.y * 2);
}

SimulatedBody::SimulatedBody(Rigidbody& body, btDynamicsWorld& world) : _body(body), _world(world) {
    for (Ref<SceneObject> parent = body.GetObject().Parent(); parent; parent = parent->Parent()) ++_depth;
}

SimulatedBody::~SimulatedBody() {
    if (_solver) _world.removeRigidBody(_solver.get());
}

Bounds SimulatedBody::Reach() const {
    constexpr float kMargin = 0.25f;  // For its spin, and for what other bodies do to it.
    if (!_solver) return {_body.GetObject().Position(), kZero};
    btVector3 min;
    btVector3 max;
    _solver->getAabb(min, max);
    Bounds bounds = Bounds::FromMinMax(FromBullet(min), FromBullet(max));
    // Speed widens the box on all sides, so a bounce is covered too: 10 units a second and a step
    // of 0.02 add 0.2 to the margin.
    bounds.extents += Length(_body._velocity) * Time::kFixedStep + kMargin;
    return bounds;
}

void SimulatedBody::WakeIfNear(const Bounds& bounds, LayerMask layers) {
    if (!_solver || IsAwake() || (layers.bits & _collidesWith.bits) == 0) return;
    if (Reach().Intersects(bounds)) _solver->activate();
}

void SimulatedBody::BeforeStep() {
    if (!_solver || _body._reshaped || (_body._moved && _body.GetObject().WorldScale() != _scale)) {
        Rebuild();
    } else if (_body._moved) {
        _solver->setCenterOfMassTransform(ObjectPose() * _offset);
        _world.updateSingleAabb(_solver.get());
    }
    if (_body._moved || _body._disturbed) _solver->activate();
    _body._moved = _body._disturbed = _body._reshaped = false;
    if (IsAwake()) Accelerate();
}

void SimulatedBody::Accelerate() {
    const Vec3 gravity = _body._useGravity ? Physics::Gravity() : kZero;
    // The exchange uses up what was gathered, so it acts for one step. Drag comes after the gain:
    // from rest, a gravity of -10, a step of 0.02 and a drag of 1 give -0.196.
    const Vec3 gain = (std::exchange(_body._acceleration, kZero) + gravity) * Time::kFixedStep;
    const Vec3 spinGain = std::exchange(_body._angularAcceleration, kZero) * Time::kFixedStep;
    const Vec3 spin = Damped(_body._angularVelocity + spinGain, _body._angularDrag);
    _body._velocity = Damped(_body._velocity + gain, _body._drag);
    _solver->setLinearVelocity(ToBullet(_body._velocity));
    _solver->setAngularVelocity(ToBullet(ClampLength(spin, _body._maxSpin)));
}

void SimulatedBody::AfterStep() {
    // One that sleeps on is still put back if a body above it in the hierarchy has dragged its object along.
    if (!IsAwake() && _body._asleep && !_body._moved) return;
    // A body that has just fallen asleep still gets here, because `_asleep` was false, and so its
    // last pose reaches the object.
    _body._asleep = !IsAwake();
    _body._velocity = FromBullet(_solver->getLinearVelocity());
    _body._angularVelocity = ClampLength(FromBullet(_solver->getAngularVelocity()), _body._maxSpin);

    // Undoes `_offset`: with the centre of mass 1 above the object, a solver body at height 4 puts
    // an unturned object at 3.
    const btTransform pose = _solver->getWorldTransform() * _offset.inverse();
    SceneObject& object = _body.GetObject();
    object.SetRotation(FromBullet(pose.getRotation()));
    object.SetPosition(FromBullet(pose.getOrigin()));
    _scale = object.WorldScale();  // Reading the pose also asks to be told of the next move.
    // Writing the pose is no move by the game; a flag left set would wake the body in the next
    // BeforeStep.
    _body._moved = false;
}

void SimulatedBody::Rebuild() {
    // It must leave the world first, as BuildShape frees the shapes that it points to. Its
    // velocities need no saving: Accelerate sets them again from the Rigidbody.
    if (_solver) _world.removeRigidBody(_solver.get());
    const SceneObject& object = _body.GetObject();
    std::vector<Shape> shapes = _body.WorldShapes();
    _collidesWith = shapes.empty() ? LayerMask() : Physics::CollidingWith(object.Layer());
    // Even a body without shapes needs one for its inertia; MakeBulletShape raises the radius of 0
    // to 0.05.
    if (shapes.empty()) shapes.push_back(Shape::Sphere(object.Position(), 0));

    const btTransform pose = BuildShape(shapes);
    _offset = ObjectPose().inverseTimes(pose);
    _scale = object.WorldScale();

    btRigidBody::btRigidBodyConstructionInfo info(_body._mass, nullptr, _shapes.back().get());
    _shapes.back()->calculateLocalInertia(_body._mass, info.m_localInertia);
    info.m_startWorldTransform = pose;
    info.m_friction = _body._friction;
    info.m_restitution = _body._bounciness;
    info.m_rollingFriction = info.m_spinningFriction = shapes[0].IsRound() ? kRollingFriction : 0;
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = kRestingSpeed;
    _solver = std::make_unique<btRigidBody>(info);
    GuardAgainstTunnelling(*_solver, shapes[0]);
    _world.addRigidBody(_solver.get(), static_cast<int>(LayerMask::Of(object.Layer()).bits),
                        static_cast<int>(_collidesWith.bits));
}

/// Returns where the whole lies in the world. A single shape is not wrapped, since only then can it be swept.
btTransform SimulatedBody::BuildShape(const std::vector<Shape>& shapes) {
    _shapes.clear();
    for (const Shape& shape : shapes) _shapes.push_back(MakeBulletShape(shape));
    if (shapes.size() == 1) return ToBullet(shapes[0].center, shapes[0].rotation);

    const btTransform pose = ToBullet(_body.CenterOfMass(), _body.Rotation());
    auto whole = std::make_unique<btCompoundShape>(false);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        whole->addChildShape(pose.inverseTimes(ToBullet(shapes[i].center, shapes[i].rotation)), _shapes[i].get());
    }
    // Must come last, since Rebuild takes `_shapes.back()` as the whole. The compound only points
    // to its children, which `_shapes` keeps alive.
    _shapes.push_back(std::move(whole));
    return pose;
}

btTransform SimulatedBody::ObjectPose() const { return ToBullet(_body.GetObject().Position(), _body.Rotation()); }

}  // namespace engine
