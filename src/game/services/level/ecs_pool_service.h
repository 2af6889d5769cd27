#pragma once

#include "game/ids/namespace.h"
#include "korvane/pools/default_pools_service.h"

namespace game {

/// The game's pools. Systems learn of a spawn from the entity's Spawned, so the two callbacks are never called,
/// and an object comes back at the scale that it was made with.
class EcsPoolService final : public KRDefaultPoolsService {
    void OnPlaced(SceneObject& object) override;
    void OnSpawned(Ref<SceneObject>) override {}
    void OnReset(Entity entity) override;
    void OnDespawned(SceneObject& object) override;
};

}  // namespace game
