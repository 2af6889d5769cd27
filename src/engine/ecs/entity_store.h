#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ecs/component_pool.h"
#include "engine/ecs/component_type.h"
#include "engine/ecs/packed_entity.h"

namespace engine {

class MatchList;
class World;
struct Composition;

/// The untyped inside of a World: which entities live and where their components are. Games use World and Entity.
/// An entity passed in must have come from this store, except to Resolves; one that has ended since is an Error.
///
/// Each component type has a bit for every id, set while the id's occupant has the component, and a pool whose slot
/// for the id lies at a place computed from the id.
class EntityStore {
    struct Table;

public:
    /// One bit for each id, the lowest id in the lowest bit.
    using Word = std::uint64_t;
    static constexpr int kIdsPerWord = 64;

    explicit EntityStore(World& world);
    EntityStore(const EntityStore&) = delete;
    ~EntityStore();

    World& GetWorld() const { return _world; }

    PackedEntity NewEntity();
    void Destroy(PackedEntity entity);
    bool Resolves(PackedEntity entity) const;
    bool IsAlive(PackedEntity entity) const { return _generations.data()[entity.id] == entity.generation; }
    /// The entity that has the id now.
    PackedEntity Occupant(int id) const { return {id, _generations.data()[id]}; }
    /// In the order of their ids.
    std::vector<PackedEntity> LiveEntities() const;
    int LiveCount() const { return static_cast<int>(_generations.size() - _freeIds.size()); }

    /// Whether the id's occupant, if any, has the component.
    static bool Has(const Word* presence, int id) {
        return (presence[static_cast<unsigned>(id) / kIdsPerWord] >> (static_cast<unsigned>(id) % kIdsPerWord)) & 1;
    }
    bool Has(int id, ComponentType type) const { return Has(_places.data()[type._record->index].presence, id); }

    /// Null when the id's occupant, if any, has no such component.
    void* At(int id, ComponentType type) const {
        return Has(id, type) ? _tables.data()[type._record->index]->pool.SlotAt(id) : nullptr;
    }

    void* Find(PackedEntity entity, ComponentType type) const {
        if (!IsAlive(entity)) FailEnded(entity.id, type);
        return At(entity.id, type);
    }

    void* Get(PackedEntity entity, ComponentType type) const {
        void* component = Find(entity, type);
        if (!component) FailAbsent(entity.id, type);
        return component;
    }

    /// As Find, with the place of the slot computed from the size of `T`.
    template <class T>
    T* Find(PackedEntity entity) const {
        const Places& places = PlacesOfLive<T>(entity);
        return Has(places.presence, entity.id) ? SlotOf<T>(places, entity.id) : nullptr;
    }

    /// As Find, and with no test of the slot's address, which is never null.
    template <class T>
    T& Get(PackedEntity entity) const {
        const Places& places = PlacesOfLive<T>(entity);
        if (!Has(places.presence, entity.id)) FailAbsent(entity.id, ComponentType::Of<T>());
        return *SlotOf<T>(places, entity.id);
    }

    /// Where the store keeps the type's bits by id, and the table of its pages. What they point to moves when the
    /// store grows; the places do not.
    const Word* const& Presence(ComponentType type);
    std::byte* const* const& Pages(ComponentType type);

    void* Add(PackedEntity entity, ComponentType type);
    /// For a component that the entity lacks and that the caller overwrites at once: its slot is not made anew.
    void* AddToOverwrite(PackedEntity entity, ComponentType type) {
        if (!IsAlive(entity)) FailEnded(entity.id, type);
        return Attach(entity.id, type, false);
    }
    void* GetOrAdd(PackedEntity entity, ComponentType type);
    void Delete(PackedEntity entity, ComponentType type);
    void DeleteTransient(PackedEntity entity);
    std::vector<ComponentType> TypesOf(PackedEntity entity) const;

    /// The same list for the same components, in whatever order they are named.
    MatchList& Matches(const Composition& composition);

    [[noreturn, gnu::cold]] static void FailEnded(int id, ComponentType type);
    [[noreturn, gnu::cold]] void FailAbsent(int id, ComponentType type) const;

private:
    static constexpr int kMaxComponentTypes = 2048;

    /// What the world keeps for one component type.
    struct Table {
        Table(ComponentType type, int index, std::size_t words)
            : type(type), index(index), pool(type), presence(words) {}

        ComponentType type;
        int index;
        ComponentPool pool;
        std::vector<Word> presence;  ///< By id.
        std::vector<MatchList*> requiredBy;
        std::vector<MatchList*> excludedBy;
    };

    void RequireAlive(PackedEntity entity) const;
    void NewId();
    void GrowPresence();
    Table& TableOf(ComponentType type);
    Table& NewTable(ComponentType type);
    void* Attach(int id, ComponentType type, bool reset = true);
    void Detach(int id, Table& table);
    void Release(int id, Table& table);
    static void Unmark(int id, Table& table);
    MatchList& NewMatchList(const Composition& composition);

    World& _world;

    std::vector<int> _generations;               ///< By id; negated while the id is free.
    std::vector<std::vector<Table*>> _tablesOf;  ///< By id: one for each component, in the order of adding.
    std::vector<int> _freeIds;

    /// Where a type's bits and pages are, side by side since a read of a component needs both.
    struct Places {
        const Word* presence;  ///< No bits are missing or short, so that a test needs no bounds check.
        std::byte* const* pages;
    };

    /// Of a component type, for an entity that must still live.
    template <class T>
    const Places& PlacesOfLive(PackedEntity entity) const {
        constexpr ComponentType kType = ComponentType::Of<T>();
        if (!IsAlive(entity)) FailEnded(entity.id, kType);
        return _places.data()[kType._record->index];
    }

    template <class T>
    static T* SlotOf(const Places& places, int id) {
        return reinterpret_cast<T*>(PageLayout(sizeof(T)).SlotIn(places.pages, id));
    }

    std::array<Places, kMaxComponentTypes> _places{};  ///< By type index.
    std::vector<Word> _noPresence;                     ///< Stands in for the types that have no table here.
    std::vector<std::unique_ptr<Table>> _tables;       ///< By type index.
    std::vector<std::unique_ptr<MatchList>> _matchLists;
};

}  // namespace engine
