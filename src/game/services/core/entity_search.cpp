/*
 * Looks entities up in a set, and fails on an ambiguous one rather than picking a member.
 */
#include "game/services/core/entity_search.h"

#include "engine/core/error.h"

namespace game {

std::optional<Entity> TrySingle(EntitySet filter) {
    if (filter.Count() > 1) Fail("Uncertainty (There is more than 1 entity)");
    return filter.First();
}

Entity Single(EntitySet filter) {
    // More than one has already failed in there, so only emptiness is left to check.
    const std::optional<Entity> entity = TrySingle(filter);
    if (!entity) Fail("The filter holds no entity");
    return *entity;
}

bool HasEntity(EntitySet filter, Entity entity) {
    for (const Entity member : filter) {
        if (member == entity) return true;
    }
    return false;
}

}  // namespace game
