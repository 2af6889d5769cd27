#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/collider_index.h"

namespace engine {

class SimulatedBody;

/// Moves the dynamic bodies. The solver knows only them and, by stand-ins, the colliders that they have come near:
/// every other collider can move or be switched without its hearing of it, and it rests while all bodies do.
class Simulation {
public:
    explicit Simulation(ColliderIndex& index);
    ~Simulation();

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    /// It has come, gone or moved.
    void NoteChange(Collider& collider);

    void Step();

private:
    struct Solver;
    class StandIn;
    struct Change {
        Ref<Collider> collider;
        int serial;
    };

    void ApplyChanges();
    void WakeBodiesNear(const Bounds& bounds, LayerMask layers);
    void AddStandInsNear(const SimulatedBody& body);

    ColliderIndex& _index;
    std::unique_ptr<Solver> _solver;                      ///< Made for the first body.
    std::vector<std::unique_ptr<SimulatedBody>> _bodies;  ///< Parents before their children.
    std::map<int, std::unique_ptr<StandIn>> _standIns;    ///< By their colliders' serials.
    std::vector<Change> _changes;
};

}  // namespace engine
