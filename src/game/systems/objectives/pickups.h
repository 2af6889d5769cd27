#pragma once

#include <optional>

#include "engine/ecs/entity.h"
#include "game/ids/namespace.h"
#include "korvane/tags/tag.h"

namespace game {

/// For a pickup without a running countdown: whether that ran out rather than being cancelled. True only once.
bool ClaimPickup(Entity pickup);

/// Switches its collider, if it has one, by which collect zones and shots find it.
void SetDetectable(Entity entity, bool detectable);

/// The collect zone that is taking the pickup, while it lives.
std::optional<Entity> CollectorOf(Entity pickup);

/// What becomes of a pickup at the end of its flight.
enum class Arrival { Vanishes, Stays };
void FlyToCollector(Entity pickup, Entity collector, Arrival arrival);

/// Adds to the mission's loot, at the step that applies the squad's cash bonus.
void RequestLoot(World& world, const KRTag& item, int amount);

/// Counts a saved hostage or a defused bomb towards the mission and the player's tasks, and pays its price.
void CreditMissionItem(Entity item);

/// The first of its tags. Throws when it has none.
const KRTag& KindOf(Entity entity);

}  // namespace game
