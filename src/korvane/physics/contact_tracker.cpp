/*
 * Compares the colliders of one cast with the contacts kept from the cast before, and records the
 * difference as events on the trigger's entity.
 */
#include "korvane/physics/contact_tracker.h"

#include "engine/core/list.h"
#include "engine/physics/collider.h"
#include "korvane/ecs/entity_mapping_service.h"
#include "korvane/physics/contact_events.h"

namespace korvane {

// With A and B kept and colliders of B and C found, B stays, C enters and A exits; B and C are
// kept for the next step.
void ContactTracker::Update(Entity trigger, std::span<const Ref<Collider>> found) {
    for (Contact& contact : _contacts) contact.found = false;
    for (const Ref<Collider>& collider : found) {
        if (const auto other = KREntityMappingService::GetEntityPacked(collider->GetObject()))
            Classify(trigger, *other);
    }
    for (const Contact& contact : _contacts) {
        if (!contact.found) trigger.GetOrAdd<KRTrigger3D_Exit>().Other.Add(contact.other);
    }
    // Erased only after the exits are recorded, since the loop above reads them from this list.
    std::erase_if(_contacts, [](const Contact& contact) { return !contact.found; });
}

void ContactTracker::Classify(Entity trigger, PackedEntity other) {
    if (Contact* known = FindFirst(_contacts, [&](const Contact& contact) { return contact.other == other; })) {
        known->found = true;
        trigger.GetOrAdd<KRTrigger3D_Stay>().Other.Add(other);
    } else {
        // A new contact starts as found, so the exit loop of this same update passes it over.
        _contacts.push_back({other});
        trigger.GetOrAdd<KRTrigger3D_Enter>().Other.Add(other);
    }
}

}  // namespace korvane
