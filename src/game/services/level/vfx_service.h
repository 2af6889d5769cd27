#pragma once

#include "game/model/effects/vfx_database.h"
#include "korvane/pools/pools_service.h"

namespace game {

class VFXService final : public IKRService {
public:
    /// The effect's object, from its pool and without a parent; empty when the tag has no effect or that has no pool.
    Ref<SceneObject> PlayVFX(const KRTag& vfxTag, Vec3 position, Quat rotation = kIdentity);

private:
    KRInject<VFXDatabase> _database{*this};
    KRInject<IKRPoolsService> _pools{*this};
};

}  // namespace game
