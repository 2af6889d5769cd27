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
        PackedEntity& member = list->_members[list->_places[id]];
        if (!list->_store.IsAlive(member)) member.generation = kEnded;
    }
}

bool MatchList::Holds(int id) const { return id < std::ssize(_places) && _places[id] != kNowhere; }

bool MatchList::Matches(int id) const {
    const auto has = [id](const EntityStore::Word* presence) { return EntityStore::Has(presence, id); };
    const std::span types(_presence);
    return std::ranges::all_of(types.first(_required), has) && std::ranges::none_of(types.subspan(_required), has);
}

void MatchList::Append(int id) {
    if (id >= std::ssize(_places)) _places.resize(id + 1, kNowhere);
    _places[id] = static_cast<int>(_members.size());
    _members.push_back(_store.Occupant(id));
}

void MatchList::Remove(int id) {
    const int place = _places[id];
    const PackedEntity last = _members.back();
    _members[place] = last;
    _places[last.id] = place;
    _places[id] = kNowhere;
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
