/*
 * Finds an effect by its tag in the database and spawns its prefab from the pools.
 */
#include "game/services/level/vfx_service.h"

namespace game {

Ref<SceneObject> VFXService::PlayVFX(const KRTag& vfxTag, Vec3 position, Quat rotation) {
    const VFXData* effect = FindBy(_database->vfxData, &VFXData::vfxTag, vfxTag);
    return effect ? _pools->Spawn(effect->vfxPrefab, {position, rotation}) : nullptr;
}

}  // namespace game
