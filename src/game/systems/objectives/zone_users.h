#pragma once

#include <vector>

#include "engine/ecs/world.h"
#include "game/ids/namespace.h"
#include "korvane/physics/contact_events.h"

namespace game {

/// Those of the set that have not ended. It is a copy, so the set may change while they are walked.
std::vector<Entity> UnpackAll(World& world, const OrderedSet<PackedEntity>& packed);

/// Who is in one of the trigger's three events of this fixed step.
template <std::derived_from<KRTrigger3DEvent> Event>
std::vector<Entity> Contacts(Entity trigger) {
    const Event* event = trigger.TryGet<Event>();
    return event ? UnpackAll(trigger.GetWorld(), event->Other) : std::vector<Entity>();
}

/// The characters whom the zone has admitted, without the dead.
std::vector<Entity> LivingUsersOf(Entity zone);

}  // namespace game
