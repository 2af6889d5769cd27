/*
 * Gives entities back from their packed form and finds the match list of a composition, which a
 * world looks up in the store once and then by index.
 */
#include "engine/ecs/world.h"

namespace engine {

std::optional<Entity> World::Unpack(PackedEntity packed) {
    if (!_store.Resolves(packed)) return std::nullopt;
    return Entity(_store, packed);
}

std::vector<Entity> World::Entities() {
    std::vector<Entity> entities;
    for (PackedEntity packed : _store.LiveEntities()) entities.push_back({_store, packed});
    return entities;
}

EntitySet World::Query(Composition& composition) {
    static int lastCacheIndex = 0;
    // Zero means not yet numbered, so slot 0 stays unused. Worlds share the number, but each has
    // its own lists.
    if (composition.cacheIndex == 0) composition.cacheIndex = ++lastCacheIndex;
    if (composition.cacheIndex >= std::ssize(_queries)) _queries.resize(composition.cacheIndex + 1);
    MatchList*& list = _queries[composition.cacheIndex];
    if (!list) list = &_store.Matches(composition);
    return EntitySet(*list);
}

}  // namespace engine
