#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/ecs/composition.h"
#include "engine/ecs/entity.h"
#include "engine/ecs/entity_set.h"

namespace engine {

/// Owns entities and their components.
class World final : public Object {
public:
    /// An entity with no components yet. Left so, it lives until it is destroyed.
    Entity NewEntity() { return {_store, _store.NewEntity()}; }

    /// A new entity with one component.
    template <class T>
    Entity Create(T component) {
        const Entity entity = NewEntity();
        entity.Add<T>(std::move(component));
        return entity;
    }

    /// Empty when the entity has ended, even if its id is in use again.
    std::optional<Entity> Unpack(PackedEntity packed);

    /// A filter for code outside systems. Only the first call for a composition searches or allocates.
    template <class Included, class Excluded = Without<>>
    EntitySet Query() {
        return Query(detail::CompositionOf<Included, Excluded>::value);
    }

    /// In the order of their ids.
    std::vector<Entity> Entities();
    int EntityCount() const { return _store.LiveCount(); }

private:
    friend class SystemFilter;

    EntitySet Query(Composition& composition);

    std::vector<MatchList*> _queries;  ///< By Composition::cacheIndex.
    EntityStore _store{*this};
};

}  // namespace engine
