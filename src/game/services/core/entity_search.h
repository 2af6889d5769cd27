#pragma once

#include <optional>

#include "engine/ecs/entity_set.h"
#include "game/ids/namespace.h"

namespace game {

/// Nothing for an empty filter. Throws when it holds more than one.
std::optional<Entity> TrySingle(EntitySet filter);
/// As TrySingle, but an empty filter throws too.
Entity Single(EntitySet filter);

bool HasEntity(EntitySet filter, Entity entity);

/// The first, in the filter's order, whose `T` passes the test.
template <class T, class Condition>
std::optional<Entity> GetSingleEntityWithCondition(EntitySet filter, Condition condition) {
    for (const Entity entity : filter) {
        if (condition(entity.Get<T>())) return entity;
    }
    return std::nullopt;
}

}  // namespace game
