/*
 * Creates and ends entities, gives and takes their components, and keeps the match lists in step
 * with each change. An id indexes its generation, its row of tables and its bit in each type's
 * table, and an entity lives while its generation equals the stored one. Attaching and detaching
 * change the bit first and tell the lists afterwards, because the lists decide by those bits. A
 * type gets its table when first needed, and growth must renew the addresses that were taken from
 * the tables.
 */
#include "engine/ecs/entity_store.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/ecs/component_pool.h"
#include "engine/ecs/composition.h"
#include "engine/ecs/match_list.h"

namespace engine {
namespace {

constexpr std::size_t kInitialEntities = 512;

// Past the largest int it wraps to 1, not to 0, which an id holds before its first occupant.
int NextGeneration(int generation) { return generation == std::numeric_limits<int>::max() ? 1 : generation + 1; }

}  // namespace

EntityStore::EntityStore(World& world) : _world(world), _tables(kMaxComponentTypes) { GrowPresence(); }

EntityStore::~EntityStore() {
    // The components end while the store is still whole, since their destructors may reach it.
    for (PackedEntity entity : LiveEntities()) {
        // The destructors of an earlier entity may have destroyed this one, and Destroy fails for
        // an entity that has ended.
        if (IsAlive(entity)) Destroy(entity);
    }
}

// Ids taken from the store, and the places of its tables, are in range by construction: the paths that every request
// takes read them without bounds checks.

PackedEntity EntityStore::NewEntity() {
    if (_freeIds.empty()) NewId();
    const int id = _freeIds.data()[_freeIds.size() - 1];
    _freeIds.pop_back();
    int& generation = _generations.data()[id];
    // A freed id holds its last generation negated: -3 becomes 4 here, so what was packed with
    // generation 3 no longer matches.
    generation = NextGeneration(-generation);
    return {id, generation};
}

void EntityStore::NewId() {
    if (_generations.size() == _noPresence.size() * kIdsPerWord) GrowPresence();
    _freeIds.push_back(static_cast<int>(_generations.size()));
    _generations.push_back(0);
    _tablesOf.emplace_back();
}

void EntityStore::GrowPresence() {
    // Room doubles: 8 words cover 512 ids, the next 16 cover 1024. The shared zero words grow with
    // the real ones, so that a bit test for a type without a table stays in range.
    _noPresence.resize(std::max(kInitialEntities / kIdsPerWord, 2 * _noPresence.size()));
    for (int index = 0; index < kMaxComponentTypes; ++index) {
        Table* table = _tables[index].get();
        if (table) table->presence.resize(_noPresence.size());
        _places[index].presence = table ? table->presence.data() : _noPresence.data();
    }
    // The resize may have moved the bits that the lists read.
    for (const auto& list : _matchLists) list->FollowStore();
}

void EntityStore::Destroy(PackedEntity entity) {
    RequireAlive(entity);
    const int id = entity.id;
    // This comes first, so that the lists can tell an ended member from one that merely stopped
    // matching, and a destructor that asks finds the entity ended.
    _generations.data()[id] = -entity.generation;
    for (const Table* table : _tablesOf.data()[id]) MatchList::Drop(table->requiredBy, id);
    // A destructor may make entities, so `_tablesOf` is indexed afresh and the id is freed last.
    while (!_tablesOf.data()[id].empty()) {
        std::vector<Table*>& tables = _tablesOf.data()[id];
        Table& table = *tables.data()[tables.size() - 1];
        tables.pop_back();
        Release(id, table);
    }
    _freeIds.push_back(id);
}

bool EntityStore::Resolves(PackedEntity entity) const {
    // A free id stores a negative generation that the argument could equal, so the sign is tested
    // too. The range is tested before IsAlive, which indexes unchecked.
    return entity.generation > 0 && entity.id >= 0 && entity.id < std::ssize(_generations) && IsAlive(entity);
}

std::vector<PackedEntity> EntityStore::LiveEntities() const {
    std::vector<PackedEntity> entities;
    for (int id = 0; id < std::ssize(_generations); ++id) {
        if (_generations[id] > 0) entities.push_back(Occupant(id));
    }
    return entities;
}

void* EntityStore::Add(PackedEntity entity, ComponentType type) {
    void* present = Find(entity, type);
    if (!present) return Attach(entity.id, type);
    Log::Error("Entity {} already has {}", entity.id, type.Name());
    return present;
}

void* EntityStore::GetOrAdd(PackedEntity entity, ComponentType type) {
    void* present = Find(entity, type);
    return present ? present : Attach(entity.id, type);
}

void* EntityStore::Attach(int id, ComponentType type, bool reset) {
    Table& table = TableOf(type);
    void* component = table.pool.Take(id, reset);
    _places.data()[table.index].pages = table.pool.Pages();
    // For id 130 this is bit 2 of word 2. It must be set before the lists are told, since Matches
    // reads it.
    table.presence.data()[static_cast<unsigned>(id) / kIdsPerWord] |= Word{1}
                                                                      << (static_cast<unsigned>(id) % kIdsPerWord);
    _tablesOf.data()[id].push_back(&table);
    MatchList::Consider(table.requiredBy, id);
    MatchList::Drop(table.excludedBy, id);
    return component;
}

void EntityStore::Delete(PackedEntity entity, ComponentType type) {
    if (!IsAlive(entity)) FailEnded(entity.id, type);
    if (!Has(entity.id, type)) return;
    _tablesOf.data()[entity.id].size() == 1 ? Destroy(entity) : Detach(entity.id, TableOf(type));
}

// The bit is cleared before Consider, which would otherwise still find the excluded type. The slot
// is released last, once the lists have been told.
void EntityStore::Detach(int id, Table& table) {
    std::erase(_tablesOf.data()[id], &table);
    Unmark(id, table);
    MatchList::Drop(table.requiredBy, id);
    MatchList::Consider(table.excludedBy, id);
    table.pool.Release(table.pool.SlotAt(id));
}

/// The bit goes first, so that the slot's destructor, or anyone it calls, no longer finds the component.
void EntityStore::Release(int id, Table& table) {
    Unmark(id, table);
    table.pool.Release(table.pool.SlotAt(id));
}

void EntityStore::Unmark(int id, Table& table) {
    table.presence.data()[static_cast<unsigned>(id) / kIdsPerWord] &=
        ~(Word{1} << (static_cast<unsigned>(id) % kIdsPerWord));
}

void EntityStore::DeleteTransient(PackedEntity entity) {
    RequireAlive(entity);
    // A deletion shifts the later tables down, so the index then stays where it is. If the last
    // component goes, the entity ends and the loop with it.
    for (std::size_t next = 0; IsAlive(entity) && next < _tablesOf[entity.id].size();) {
        const ComponentType type = _tablesOf[entity.id][next]->type;
        if (type.IsTransient()) {
            Delete(entity, type);
        } else {
            ++next;
        }
    }
}

std::vector<ComponentType> EntityStore::TypesOf(PackedEntity entity) const {
    RequireAlive(entity);
    std::vector<ComponentType> types;
    for (const Table* table : _tablesOf[entity.id]) types.push_back(table->type);
    return types;
}

inline EntityStore::Table& EntityStore::TableOf(ComponentType type) {
    // A type without an index looks at slot 0, which is never filled, and so reaches NewTable.
    Table* table = _tables.data()[type._record->index].get();
    return table ? *table : NewTable(type);
}

EntityStore::Table& EntityStore::NewTable(ComponentType type) {
    // One count serves all stores, as does the index in the type's record. It starts at 1, since 0
    // means not yet numbered.
    static int lastIndex = 0;
    if (type.IsNone()) Fail("None is not a component type that an entity can have");
    int& index = type._record->index;
    if (index == 0) {
        if (lastIndex + 1 == kMaxComponentTypes) Fail("{} is one component type too many", type.Name());
        index = ++lastIndex;
    }
    _tables[index] = std::make_unique<Table>(type, index, _noPresence.size());
    _places[index] = {_tables[index]->presence.data(), _tables[index]->pool.Pages()};
    return *_tables[index];
}

const EntityStore::Word* const& EntityStore::Presence(ComponentType type) {
    // TableOf numbers the type if need be; otherwise the caller would hold on to place 0.
    return _places[TableOf(type).index].presence;
}

std::byte* const* const& EntityStore::Pages(ComponentType type) { return _places[TableOf(type).index].pages; }

MatchList& EntityStore::Matches(const Composition& composition) {
    // A list is entered under each type that it requires, so the first type's lists are enough to
    // search, whatever the order of naming.
    for (MatchList* list : TableOf(composition.with.front()).requiredBy) {
        if (list->IsFor(composition)) return *list;
    }
    return NewMatchList(composition);
}

MatchList& EntityStore::NewMatchList(const Composition& composition) {
    MatchList* list = _matchLists.emplace_back(std::make_unique<MatchList>(*this, composition)).get();
    // A type named twice still names the list once, since an entity must not be let in twice.
    const auto enter = [list](std::vector<MatchList*>& lists) {
        if (std::ranges::find(lists, list) == lists.end()) lists.push_back(list);
    };
    for (ComponentType type : composition.with) enter(TableOf(type).requiredBy);
    for (ComponentType type : composition.without) enter(TableOf(type).excludedBy);
    // The list starts empty, so the entities that already live are let in here.
    for (PackedEntity entity : LiveEntities()) MatchList::Consider({&list, 1}, entity.id);
    return *list;
}

inline void EntityStore::RequireAlive(PackedEntity entity) const {
    if (!IsAlive(entity)) Fail("Entity {} was used after it had ended", entity.id);
}

void EntityStore::FailEnded(int id, ComponentType type) {
    Fail("Entity {} was asked for {} after it had ended", id, type.Name());
}

void EntityStore::FailAbsent(int id, ComponentType type) const {
    std::vector<std::string> names;
    for (const Table* table : _tablesOf[id]) names.push_back(table->type.Name());
    Fail("Entity {} has no {} (it has: {})", id, type.Name(), fmt::join(names, ", "));
}

}  // namespace engine
