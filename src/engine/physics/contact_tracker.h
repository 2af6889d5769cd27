#pragma once

#include <vector>

#include "engine/physics/collider_index.h"

namespace engine {

/// Tells the colliders that asked for it what they begin to touch, still touch and no longer touch.
class ContactTracker {
public:
    explicit ContactTracker(ColliderIndex& index) : _index(index) {}

    void Watch(Collider& collider) { _watched.push_back({collider}); }
    void Step();

private:
    struct Touch {
        int serial;  ///< The other collider's.
        bool isTrigger;
        Collision collision;
    };
    struct Watched {
        Ref<Collider> collider;
        std::vector<Touch> touches;  ///< By serial.
    };
    struct Report {
        Ref<Collider> collider;
        ContactPhase phase;
        Touch touch;
    };

    void FindTouches(Collider& collider);
    void Compare(Watched& watched);
    static void Raise(const Report& report);

    ColliderIndex& _index;
    std::vector<Watched> _watched;
    std::vector<Touch> _current;
    std::vector<Report> _reports;
};

}  // namespace engine
