/*
 * Enrols each filter with its system, and on binding takes over the set that the world's query
 * gives.
 */
#include "engine/ecs/filter.h"

#include "engine/ecs/system.h"
#include "engine/ecs/world.h"

namespace engine {

SystemFilter::SystemFilter(System& owner, Composition& composition) : _composition(composition) {
    owner._filters.push_back(this);
}

void SystemFilter::Bind(World& world) { EntitySet::operator=(world.Query(_composition)); }

}  // namespace engine
