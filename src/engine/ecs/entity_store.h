#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/ecs/component_type.h"
#include "engine/ecs/packed_entity.h"

namespace engine {

class MatchList;
class World;
struct Composition;

/// The untyped inside of a World: which entities live and where their components are. Games use World and Entity.
/// An entity passed in must have come from this store, except to Resolves; one that has ended since is an Error.
class EntityStore {
public:
    explicit EntityStore(World& world);
    EntityStore(const EntityStore&) = delete;
    ~EntityStore();

    World& GetWorld() const { return _world; }

    PackedEntity NewEntity();
    void Destroy(PackedEntity entity);
    bool Resolves(PackedEntity entity) const;
    bool IsAlive(PackedEntity entity) const { return _generations.data()[entity.id] == entity.generation; }
    /// The entity that has the id now.
    PackedEntity Occupant(int id) const { return {id, _generations[id]}; }
    /// In the order of their ids.
    std::vector<PackedEntity> LiveEntities() const;
    int LiveCount() const { return static_cast<int>(_generations.size() - _freeIds.size()); }

    /// Null when the id's occupant, if any, has no such component.
    void* At(int id, ComponentType type) const { return _columns.data()[type._record->index][id]; }

    void* Find(PackedEntity entity, ComponentType type) const {
        if (!IsAlive(entity)) FailEnded(entity.id, type);
        return At(entity.id, type);
    }

    void* Get(PackedEntity entity, ComponentType type) const {
        void* component = Find(entity, type);
        if (!component) FailAbsent(entity.id, type);
        return component;
    }

    /// The type's column, by id. The column moves when the store grows; the place that points to it does not.
    void* const* const& Column(ComponentType type);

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

private:
    template <class...>
    friend class ComponentWalk;

    static constexpr int kMaxComponentTypes = 2048;

    struct Table;

    [[noreturn, gnu::cold]] static void FailEnded(int id, ComponentType type);
    [[noreturn, gnu::cold]] void FailAbsent(int id, ComponentType type) const;
    void RequireAlive(PackedEntity entity) const;
    void NewId();
    void GrowColumns();
    Table& TableOf(ComponentType type);
    Table& NewTable(ComponentType type);
    void* Attach(int id, ComponentType type, bool reset = true);
    void Detach(int id, Table& table);
    MatchList& NewMatchList(const Composition& composition);

    World& _world;

    std::vector<int> _generations;               ///< By id; negated while the id is free.
    std::vector<std::vector<Table*>> _tablesOf;  ///< By id: one for each component, in the order of adding.
    std::vector<int> _freeIds;

    /// By type index, then by id. No column is missing or short, so that reading a component needs no bounds check.
    std::array<void* const*, kMaxComponentTypes> _columns;
    std::vector<void*> _emptyColumn;              ///< Stands in for the types that have no table here.
    std::vector<std::unique_ptr<Table>> _tables;  ///< By type index.
    std::vector<std::unique_ptr<MatchList>> _matchLists;
};

}  // namespace engine
