#pragma once

#include "game/ids/namespace.h"
#include "korvane/ecs/entity.h"

namespace game {

/// Keeps KRTrigger3D_Active on its entity exactly while its object is active, so nothing casts from inside a pool.
class KRTriggerCastActivatorProvider final : public KRView, public IKREntitySetup {
public:
    void Setup(World& world, PackedEntity packedEntity) override;

private:
    void PostInit() override { FollowObject(); }
    void OnEnable() override { FollowObject(); }
    void OnDisable() override { FollowObject(); }

    void FollowObject() const;

    Ref<World> _world;
    PackedEntity _packedEntity;
};

}  // namespace game
