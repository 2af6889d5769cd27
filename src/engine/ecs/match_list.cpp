#include "engine/ecs/match_list.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kNowhere = -1;
constexpr int kEnded = PackedEntity{}.generation;

}  // namespace

// No room is reserved for members: most lists of a game hold a few at a time, and room for hundreds would put 4 KB
// beside each of its hundreds of lists.
MatchList::MatchList(EntityStore& store, const Composition& composition)
    : _store(store), _composition(composition), _required(static_cast<int>(composition.with.size())) {
    for (ComponentType type : composition.with) _columns.push_back(&store.Column(type));
    for (ComponentType type : composition.without) _columns.push_back(&store.Column(type));
}

bool MatchList::IsFor(const Composition& composition) const {
    return std::ranges::is_permutation(composition.with, _composition.with) &&
           std::ranges::is_permutation(composition.without, _composition.without);
}

[[gnu::flatten]] void MatchList::Consider(std::span<MatchList* const> lists, int id) {
    for (MatchList* list : lists) {
        if (list->_walks > 0) {
            list->_deferred.push_back(id);
        } else if (list->Matches(id) && !list->Holds(id)) {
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
        list->_deferred.push_back(id);
        // An ended member keeps its place until the walk ends, marked so that walks pass over it.
        PackedEntity& member = list->_members[list->_places[id]];
        if (!list->_store.IsAlive(member)) member.generation = kEnded;
    }
}

bool MatchList::Holds(int id) const { return id < std::ssize(_places) && _places[id] != kNowhere; }

bool MatchList::Matches(int id) const {
    const auto has = [id](void* const* const* column) { return (*column)[id] != nullptr; };
    const std::span columns(_columns);
    return std::ranges::all_of(columns.first(_required), has) && std::ranges::none_of(columns.subspan(_required), has);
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
}

}  // namespace engine
