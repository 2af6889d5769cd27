/*
 * Mirrors the object's active state onto its entity as a mark, reading the state afresh at each
 * call.
 */
#include "game/model/authoring/trigger_cast_activator_provider.h"

#include "korvane/physics/trigger_casts.h"

namespace game {

void KRTriggerCastActivatorProvider::Setup(World& world, PackedEntity packedEntity) {
    _world = world;
    _packedEntity = packedEntity;
}

void KRTriggerCastActivatorProvider::FollowObject() const {
    // Empty before Setup or once the entity is gone, so an early enable does nothing.
    const std::optional<Entity> entity = _world ? _world->Unpack(_packedEntity) : std::nullopt;
    if (!entity) return;
    if (GetObject().IsActiveInHierarchy()) {
        entity->GetOrAdd<KRTrigger3D_Active>();
    } else {
        entity->Delete<KRTrigger3D_Active>();
    }
}

}  // namespace game
