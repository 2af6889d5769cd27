/*
 * Turns calls for effects, materials and healing into request components, and leaves the work
 * itself to the systems that look for them.
 */
#include "game/systems/battle/requests.h"

#include "engine/ecs/world.h"
#include "game/model/battle/healing.h"
#include "game/model/effects/materials.h"
#include "game/model/effects/vfx.h"
#include "korvane/ecs/object_refs.h"

namespace game {

Entity RequestVFX(Entity target, const std::vector<VFXSpawnData>& effects) {
    // The position is read now, so the request still has a place to play at if the target is gone
    // later.
    return target.GetWorld().Create(SpawnVFXRequest{{target.Pack()}, effects, PositionOf(target)});
}

void RequestMaterial(Entity target, const KRTag& type) {
    target.GetWorld().Create(ChangeMaterialRequest{{target.Pack()}, type});
}

void HealWithEffect(Entity target, float points) {
    target.GetOrAdd<HealSelfRequest>().Value = points;
    if (const auto* effect = target.TryGet<VFXOnHeal>()) RequestVFX(target, effect->spawnDatas);
}

}  // namespace game
