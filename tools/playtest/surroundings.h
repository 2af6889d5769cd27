#pragma once

#include <optional>

#include "engine/ecs/world.h"
#include "engine/math/vector.h"
#include "playtest/namespace.h"

// What the bot reads of a mission's world to choose where to go. It only ever reads.

namespace playtest {

inline constexpr float kZoneReach = 1.2f;  // metres from a zone's centre, where the bot waits for it

/// The entities that have all of these components, and of those the ones that lack others.
template <class... Included>
struct Of {
    template <class... Excluded>
    static EntitySet Lacking(World& world) {
        return world.Query<With<Included...>, Without<Excluded...>>();
    }
    static EntitySet All(World& world) { return world.Query<With<Included...>>(); }
};

std::optional<Entity> ThePlayer(World& world);
/// Whom the player has in its sights and may shoot at: a carrier may not.
std::optional<Entity> TargetOf(World& world);
/// What the tutorial's arrows point at.
std::optional<Entity> TutorialTarget(World& world);

/// Someone of the squad holds a load that is not on its way to the van yet.
bool IsCarrying(World& world);
bool IsOnItsWay(Entity carrier);
/// The player is below full health, so that a medicine chest is worth fetching.
bool IsHurt(World& world);
float HealthOf(Entity entity);

/// A zone that still has something to open: a door, a wall, a loot case, a locked way whose keys the player has, or
/// the ring that calls the boss out.
bool IsOpenable(World& world, Entity zone);
/// What is lying about to be picked up: a mission item, a key, cash, gear or a box.
bool IsLoose(Entity pickup);
/// A reward's place that would offer its reward to a player who stood in it.
bool IsOffering(Entity place);

/// How far it is to walk there; nothing when the way does not lead to within `reach`.
std::optional<float> WalkingDistance(Vec3 from, Vec3 to, float reach);

}  // namespace playtest
