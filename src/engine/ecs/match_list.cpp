#include "engine/ecs/match_list.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kNowhere = -1;
constexpr int kEnded = PackedEntity{}.generation;

}  // namespace

// While no walk is under way the members are exactly the entities that match, so an entity that is considered, having
// just gained a required type or lost an excluded one, is not a member yet.
//
// No room is reserved for members: most lists of a game hold a few at a time, and room for hundreds would put 4 KB
// beside each of its hundreds of lists.
MatchList::MatchList(EntityStore& store, const Composition& composition)
    : _store(store), _composition(composition), _required(static_cast<int>(composition.with.size())) {
    for (ComponentType type : composition.with) _presencePlaces.push_back(&store.Presence(type));
    for (ComponentType type : composition.without) _presencePlaces.push_back(&store.Presence(type));
    _presence.resize(_presencePlaces.size());
    FollowStore();
}

bool MatchList::Requires(ComponentType type) const {
    return std::ranges::find(_composition.with, type) != _composition.with.end();
}

bool MatchList::IsFor(const Composition& composition) const {
    return std::ranges::is_permutation(composition.with, _composition.with) &&
           std::ranges::is_permutation(composition.without, _composition.without);
}

// The store's ids and the places kept here are in range by construction, so these read without bounds checks.

[[gnu::flatten]] void MatchList::Consider(std::span<MatchList* const> lists, int id) {
    for (MatchList* list : lists) {
        if (list->_walks > 0) {
            list->Defer(id);
        } else if (list->Matches(id)) {
            list->Append(id);
        }
    }
}

[[gnu::flatten]] void MatchList::Drop(std::span<MatchList* const> lists, int id) {
    for (MatchList* list : lists) {
        if (!list->Holds(id)) continue;
        if (list->_walks == 0) {
            list->Remove(id);
            continue;
        }
        list->Defer(id);
        // An ended member keeps its place until the walk ends, marked so that walks pass over it.
        PackedEntity& member = list->_members.data()[list->_places.data()[id]];
        if (!list->_store.IsAlive(member)) member.generation = kEnded;
    }
}

bool MatchList::Holds(int id) const {
    return static_cast<std::size_t>(id) < _places.size() && _places.data()[id] != kNowhere;
}

bool MatchList::Matches(int id) const {
    const std::size_t word = static_cast<unsigned>(id) / EntityStore::kIdsPerWord;
    const EntityStore::Word bit = EntityStore::Word{1} << (static_cast<unsigned>(id) % EntityStore::kIdsPerWord);
    const EntityStore::Word* const* type = _presence.data();
    const EntityStore::Word* const* const excluding = type + _required;
    const EntityStore::Word* const* const end = type + _presence.size();
    for (; type != excluding; ++type) {
        if (!((*type)[word] & bit)) return false;
    }
    for (; type != end; ++type) {
        if ((*type)[word] & bit) return false;
    }
    return true;
}

void MatchList::Append(int id) {
    if (static_cast<std::size_t>(id) >= _places.size()) _places.resize(id + 1, kNowhere);
    _places.data()[id] = static_cast<int>(_members.size());
    _members.push_back(_store.Occupant(id));
}

void MatchList::Remove(int id) {
    int* const places = _places.data();
    PackedEntity* const members = _members.data();
    const int place = places[id];
    const PackedEntity last = members[_members.size() - 1];
    members[place] = last;
    places[last.id] = place;
    places[id] = kNowhere;
    _members.pop_back();
}

void MatchList::CatchUp() {
    for (int id : _deferred) {
        const bool matches = Matches(id);
        if (Holds(id) && !(matches && _store.IsAlive(_members[_places[id]]))) Remove(id);
        if (matches && !Holds(id)) Append(id);
    }
    _deferred.clear();
    _settled = true;
}

}  // namespace engine
