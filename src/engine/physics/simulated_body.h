#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/physics/shape.h"
#include "engine/scene/layers.h"

class btDynamicsWorld;

namespace engine {

/// The shape without its pose, and never thinner than the solver can handle.
std::unique_ptr<btCollisionShape> MakeBulletShape(const Shape& shape);

/// The solver's side of a dynamic Rigidbody. It joins the world at its first step.
class SimulatedBody {
public:
    SimulatedBody(Rigidbody& body, btDynamicsWorld& world);
    SimulatedBody(const SimulatedBody&) = delete;
    ~SimulatedBody();

    bool Simulates(const Rigidbody& body) const { return &body == &_body; }
    /// The number of its object's ancestors.
    int Depth() const { return _depth; }
    bool IsAwake() const { return _solver && _solver->isActive(); }
    LayerMask CollidesWith() const { return _collidesWith; }
    /// All that it can touch in the coming step.
    Bounds Reach() const;

    void WakeIfNear(const Bounds& bounds, LayerMask layers);
    /// Takes over what the game has done to the body, and applies one step's forces.
    void BeforeStep();
    /// Moves the object.
    void AfterStep();

private:
    void Rebuild();
    btTransform BuildShape(const std::vector<Shape>& shapes);
    void Accelerate();
    btTransform ObjectPose() const;

    Rigidbody& _body;
    btDynamicsWorld& _world;
    int _depth = 0;
    Vec3 _scale;          ///< The object's, when the shape was built.
    btTransform _offset;  ///< From the object to the centre of mass.
    LayerMask _collidesWith;
    std::vector<std::unique_ptr<btCollisionShape>> _shapes;  ///< The last is the whole.
    std::unique_ptr<btRigidBody> _solver;
};

}  // namespace engine
