#include "engine/physics/simulation.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/time.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/simulated_body.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

btDefaultCollisionConstructionInfo SmallPools() {
    constexpr int kPairs = 512;  // More come from the heap.
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = kPairs;
    return info;
}

bool NeedsStandIn(const Collider& collider) {
    return collider.IsRunning() && !collider.IsTrigger() && !collider.IsDynamic();
}

LayerMask LayerOf(const Collider& collider) { return LayerMask::Of(collider.GetObject().Layer()); }

}  // namespace

struct Simulation::Solver {
    Solver() {
        world.setGravity({0, 0, 0});  // Each body applies its own.
        world.setForceUpdateAllAabbs(false);
        world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver constraints;
    // Declared last, so that it is destroyed before the parts that it points to.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &constraints, &configuration};
};

/// A collider as the solver sees it: fixed in the pose that it had.
class Simulation::StandIn {
public:
    StandIn(const Shape& shape, LayerMask layer, btCollisionWorld& world)
        : bounds(shape.GetBounds()), layer(layer), _world(world), _shape(MakeBulletShape(shape)) {
        _object.setCollisionShape(_shape.get());
        _object.setWorldTransform(ToBullet(shape.center, shape.rotation));
        // The solver multiplies these with the body's, which so decides alone.
        _object.setFriction(1);
        _object.setRestitution(1);
        _object.setActivationState(ISLAND_SLEEPING);
        _world.addCollisionObject(&_object, static_cast<int>(layer.bits), btBroadphaseProxy::AllFilter);
    }
    StandIn(const StandIn&) = delete;
    ~StandIn() { _world.removeCollisionObject(&_object); }

    const Bounds bounds;
    const LayerMask layer;

private:
    btCollisionWorld& _world;
    std::unique_ptr<btCollisionShape> _shape;
    btCollisionObject _object;
};

Simulation::Simulation(ColliderIndex& index) : _index(index) {}
Simulation::~Simulation() = default;

void Simulation::Add(Rigidbody& body) {
    if (!_solver) _solver = std::make_unique<Solver>();
    auto simulated = std::make_unique<SimulatedBody>(body, _solver->world);
    // A new body goes after its equals: with depths 0, 1, 1, 2, another 1 lands just before the 2.
    const auto place = std::ranges::upper_bound(_bodies, simulated->Depth(), {}, &SimulatedBody::Depth);
    _bodies.insert(place, std::move(simulated));
}

void Simulation::Remove(Rigidbody& body) {
    const auto found = std::ranges::find_if(_bodies, [&](const auto& simulated) { return simulated->Simulates(body); });
    // Taken before the body goes, for whatever rests on it has to wake and fall. The body must
    // have been added.
    const Bounds vacated = (*found)->Reach();
    _bodies.erase(found);
    WakeBodiesNear(vacated, LayerMask::Everything());
    if (_bodies.empty()) _standIns.clear();
}

void Simulation::NoteChange(Collider& collider) {
    if (_bodies.empty() || collider.IsTrigger() || std::exchange(collider._changeNoted, true)) return;
    _changes.push_back({collider, ColliderIndex::SerialOf(collider)});
}

void Simulation::Step() {
    ApplyChanges();
    for (const auto& body : _bodies) body->BeforeStep();
    // Asked only after each BeforeStep has run, since that may wake a body.
    if (std::ranges::none_of(_bodies, &SimulatedBody::IsAwake)) return;

    for (const auto& body : _bodies) {
        if (body->IsAwake()) AddStandInsNear(*body);
    }
    _solver->world.stepSimulation(Time::kFixedStep, 0);
    for (const auto& body : _bodies) Guarded("Rigidbody", [&] { body->AfterStep(); });
}

void Simulation::ApplyChanges() {
    for (const auto& [collider, serial] : _changes) {
        if (const auto outdated = _standIns.extract(serial)) {
            WakeBodiesNear(outdated.mapped()->bounds, outdated.mapped()->layer);
        }
        if (!collider) continue;
        collider->_changeNoted = false;
        if (NeedsStandIn(*collider)) WakeBodiesNear(collider->WorldBounds(), LayerOf(*collider));
    }
    _changes.clear();
}

void Simulation::WakeBodiesNear(const Bounds& bounds, LayerMask layers) {
    for (const auto& body : _bodies) body->WakeIfNear(bounds, layers);
}

void Simulation::AddStandInsNear(const SimulatedBody& body) {
    _index.VisitNear(body.Reach(), body.CollidesWith(), [&](Collider& collider, const Shape& shape) {
        if (!NeedsStandIn(collider)) return;
        // Makes an empty entry for a new serial; a second body near the same collider finds it
        // filled.
        std::unique_ptr<StandIn>& standIn = _standIns[ColliderIndex::SerialOf(collider)];
        if (!standIn) standIn = std::make_unique<StandIn>(shape, LayerOf(collider), _solver->world);
    });
}

}  // namespace engine
