#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/ecs/composition.h"
#include "engine/ecs/entity_store.h"

namespace engine {

/// The entities of one composition, kept up to date by the store. Games use it through EntitySet.
/// A newcomer goes to the end, and the last member takes the place of one that leaves.
class MatchList {
public:
    MatchList(EntityStore& store, const Composition& composition);

    bool IsFor(const Composition& composition) const;
    EntityStore& Store() const { return _store; }
    /// During a walk, the members as they were when the outermost walk began, except that those that have ended
    /// since have generation 0.
    std::span<const PackedEntity> Members() const { return _members; }
    bool EverHeldAny() const { return !_places.empty(); }

    /// The id's occupant may have come to match these lists.
    static void Consider(std::span<MatchList* const> lists, int id);
    /// The id's occupant does not match these lists, or has ended.
    static void Drop(std::span<MatchList* const> lists, int id);

    /// Whether every member lives and has every required component: no change has come since the walk began.
    const bool& IsSettled() const { return _settled; }
    /// Whether the list requires the type.
    bool Requires(ComponentType type) const;

    /// The store has grown.
    void FollowStore() {
        std::ranges::transform(_presencePlaces, _presence.begin(), [](auto place) { return *place; });
    }

    void BeginWalk() { ++_walks; }
    void EndWalk() {
        if (--_walks == 0 && !_deferred.empty()) CatchUp();
    }

private:
    bool Holds(int id) const;
    bool Matches(int id) const;
    void Defer(int id) {
        _deferred.push_back(id);
        _settled = false;
    }
    void Append(int id);
    void Remove(int id);
    void CatchUp();

    // What a walk reads comes first, so that a walk of an empty list reads one line of memory.
    std::vector<PackedEntity> _members;
    EntityStore& _store;
    int _walks = 0;
    bool _settled = true;        ///< Whether `_deferred` is empty; read by walks, in one read.
    std::vector<int> _deferred;  ///< The ids to look at again when the outermost walk ends.
    Composition _composition;
    std::vector<int> _places;  ///< In `_members`, by id; as long as the highest id ever held needs.
    /// The bits of the types, first those that are required, then those that exclude; read at the places where the
    /// store keeps them whenever it grows, so that a test reads one pointer less.
    std::vector<const EntityStore::Word*> _presence;
    std::vector<const EntityStore::Word* const*> _presencePlaces;
    int _required = 0;
};

}  // namespace engine
