/*
 * Gives direct access to the nav mesh agent behind an entity.
 */
#pragma once

#include "engine/ecs/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/model/objects/engine_refs.h"

namespace game {

// The entity must have a NavMeshAgentRef whose instance is set, as the reference is taken
// unchecked.
inline NavMeshAgent& AgentOf(Entity character) { return *character.Get<NavMeshAgentRef>().instance; }

}  // namespace game
