#pragma once

#include <optional>

#include "korvane/core/view.h"
#include "korvane/ecs/worlds_service.h"

namespace korvane {

class IKREntity {
public:
    virtual ~IKREntity() = default;
    /// Both are empty until the entity has been made.
    virtual Ref<World> GetWorld() const = 0;
    virtual PackedEntity EcsPackedEntity() const = 0;
};

/// A scene component that is handed its object's entity when that is made, in the order of the object's components.
class IKREntitySetup {
public:
    virtual ~IKREntitySetup() = default;
    virtual void Setup(World& world, PackedEntity packedEntity) = 0;
};

/// Makes its object an entity, once, when it is injected. The entity goes when the object is destroyed.
class KREntity final : public KRView, public IKREntity {
public:
    Ref<World> GetWorld() const override { return _world; }
    PackedEntity EcsPackedEntity() const override { return _ecsPackedEntity; }

private:
    void Init() override;
    void OnDestroy() override;
    void MapChildren();

    KRInject<IKRWorldsService> _worldsService{*this};
    KREcsWorld _krEcsWorld = KREcsWorld::None();  ///< One that is named "None" means the default world.
    bool _mapChildren = false;                    ///< So that a hit on an active child's collider finds this entity.
    KR_FIELDS(_krEcsWorld, _mapChildren);

    Ref<World> _world;
    PackedEntity _ecsPackedEntity;
    bool _injected = false;
};

}  // namespace korvane
