#pragma once

#include <optional>

#include "engine/physics/collider_index.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/simulation.h"

namespace engine {

/// What the parts of the module share.
struct PhysicsWorld {
    static PhysicsWorld& Get() { return *Physics::Get()._world; }

    /// Read at first use.
    PhysicsSettings& Settings() {
        if (!settings) settings = PhysicsSettings::Load();
        return *settings;
    }

    struct Found {
        int serial;
        RaycastHit hit;
    };

    std::optional<PhysicsSettings> settings;
    ColliderIndex index;
    Simulation simulation{index};
    ContactTracker contacts{index};
    std::vector<Found> found;  ///< Of the running query.
};

}  // namespace engine
