#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ecs/entity.h"
#include "korvane/core/namespace.h"

namespace engine {
class Collider;
}

namespace korvane {

/// Turns what a cast finds, step after step, into enter, stay and exit events on the trigger's entity.
class ContactTracker {
public:
    /// Colliders without an entity are ignored. An entity that is first found through two enters and stays at once.
    void Update(Entity trigger, std::span<const Ref<Collider>> found);
    /// Everything exits.
    void Close(Entity trigger) {
        if (!_contacts.empty()) Update(trigger, {});
    }

private:
    struct Contact {
        PackedEntity other;
        bool found = true;  ///< At this step.
    };

    void Classify(Entity trigger, PackedEntity other);

    std::vector<Contact> _contacts;
};

}  // namespace korvane
