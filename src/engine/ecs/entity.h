#pragma once

#include <utility>
#include <vector>

#include "engine/ecs/component_type.h"
#include "engine/ecs/entity_store.h"
#include "engine/ecs/packed_entity.h"

namespace engine {

/// An entity in hand: passed by value, and packed to be remembered. It must not outlive its world.
/// Once the entity has ended, everything that touches its components throws.
/// A reference to a component stays good until that component is deleted, whatever else is added.
class Entity {
public:
    int Id() const { return _packed.id; }
    PackedEntity Pack() const { return _packed; }
    World& GetWorld() const { return _store->GetWorld(); }
    bool IsAlive() const { return _store->IsAlive(_packed); }

    template <class T>
    bool Has() const {
        return TryGet<T>() != nullptr;
    }

    /// Throws, naming the component, when the entity has none.
    template <class T>
    T& Get() const {
        return _store->Get<T>(_packed);
    }

    template <class T>
    T* TryGet() const {
        return _store->Find<T>(_packed);
    }

    /// Adding a component that is present logs an error and returns the present one, unchanged.
    template <class T>
    T& Add() const {
        return *static_cast<T*>(_store->Add(_packed, ComponentType::Of<T>()));
    }

    template <class T>
    T& Add(T value) const {
        return Has<T>() ? Add<T>() : AddToOverwrite<T>() = std::move(value);
    }

    template <class T>
    T& GetOrAdd() const {
        return *static_cast<T*>(_store->GetOrAdd(_packed, ComponentType::Of<T>()));
    }

    /// Adds the component, or overwrites the present one.
    template <class T>
    T& Set(T value) const {
        T* present = TryGet<T>();
        return (present ? *present : AddToOverwrite<T>()) = std::move(value);
    }

    /// Does nothing when the component is absent. The entity ends with its last component.
    template <class T>
    void Delete() const {
        Delete(ComponentType::Of<T>());
    }

    bool Has(ComponentType type) const { return _store->Find(_packed, type) != nullptr; }
    void AddDefault(ComponentType type) const { _store->Add(_packed, type); }
    void Delete(ComponentType type) const { _store->Delete(_packed, type); }

    /// Deletes every component that derives from TransientComponent.
    void DeleteTransient() const { _store->DeleteTransient(_packed); }
    void Destroy() const { _store->Destroy(_packed); }

    /// In the order in which they were added.
    std::vector<ComponentType> ComponentTypes() const { return _store->TypesOf(_packed); }

    bool operator==(const Entity&) const = default;

private:
    template <class...>
    friend class ComponentWalk;
    friend class EntitySet;
    friend class World;

    Entity(EntityStore& store, PackedEntity packed) : _store(&store), _packed(packed) {}

    /// For a component that is absent and that the caller assigns at once, so that it is not made twice.
    template <class T>
    T& AddToOverwrite() const {
        return *static_cast<T*>(_store->AddToOverwrite(_packed, ComponentType::Of<T>()));
    }

    EntityStore* _store;
    PackedEntity _packed;
};

}  // namespace engine
