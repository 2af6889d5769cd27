/*
 * Hands a walk over by swapping, so that EndWalk runs once for each walk begun, and finds a first
 * living member by starting a walk and leaving it.
 */
#include "engine/ecs/entity_set.h"

#include "engine/core/error.h"

namespace engine {

EntitySet::Walk& EntitySet::Walk::operator=(Walk&& other) noexcept {
    std::swap(_list, other._list);
    std::swap(_store, other._store);
    std::swap(_next, other._next);
    std::swap(_end, other._end);
    return *this;
}

std::optional<Entity> EntitySet::First() const {
    for (Entity entity : *this) return entity;
    return std::nullopt;
}

void EntitySet::FailUnbound() { Fail("A filter was used before its system's group was initialised"); }

}  // namespace engine
