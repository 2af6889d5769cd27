#pragma once

#include <optional>
#include <string>

#include "engine/assets/type_registry.h"
#include "engine/ecs/world.h"
#include "korvane/ecs/entity.h"
#include "korvane/ecs/marks.h"

namespace korvane {

/// A scene component that puts something on its object's entity.
class IKRComponent : public IKREntitySetup {};

/// An authoring component that remembers the entity that it was set up with.
class KRAuthoring : public Component, public IKRComponent {
public:
    void Setup(World& world, PackedEntity packedEntity) override;

    Ref<World> GetWorld() const { return _world; }
    /// Empty before Setup, and once the entity has ended.
    std::optional<Entity> GetEntity() const;

protected:
    void RequireEntity() const;

private:
    Ref<World> _world;
    PackedEntity _packedEntity;
};

/// The provider of component `T`: content writes the component's fields, and the object's entity gets a copy.
template <class T>
class KRComponent : public KRAuthoring {
public:
    T& Value() { return _value; }
    const T& Value() const { return _value; }

    void Setup(World& world, PackedEntity packedEntity) override {
        KRAuthoring::Setup(world, packedEntity);
        const std::optional<Entity> entity = GetEntity();
        if (!entity) return;
        if constexpr (std::derived_from<T, IEcsInit>) _value.Init();
        entity->Add<T>() = _value;
    }

private:
    void OnLoaded(const Json&) const { RequireEntity(); }

    T _value{};
    KR_FIELDS(Inline(_value));
};

template <class T>
concept ResetsItself = requires(T& component, const T& authored) {
    component.PoolReset(authored);
};

/// The provider of a component that is reset when its object goes back to its pool.
template <class T>
class KRResettingComponent final : public KRComponent<T>, public IKRPoolReset {
    void PoolReset() override {
        const std::optional<Entity> entity = this->GetEntity();
        if (!entity) return;
        if constexpr (ResetsItself<T>) {
            entity->Get<T>().PoolReset(this->Value());
        } else {
            entity->Get<T>() = this->Value();
        }
    }
};

template <class T>
using KRProvider = std::conditional_t<ResetsItself<T> || std::derived_from<T, IKRPoolRestore>, KRResettingComponent<T>,
                                      KRComponent<T>>;

/// Lets content place these components, each under its name with an underscore in front: "_Health".
template <class... T>
void AddProviders(TypeRegistry& types) {
    (types.AddAs<KRProvider<T>>('_' + TypeName<T>()), ...);
}

}  // namespace korvane
