/*
 * Marks an object's entity with Spawned when the object is placed, unmarks it on despawning, and
 * restores the initial scale on a reset.
 */
#include "game/services/level/ecs_pool_service.h"

#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/object_refs.h"

namespace game {

void EcsPoolService::OnPlaced(SceneObject& object) {
    // An object without an entity is passed over.
    if (const auto entity = EntityOf(object)) entity->GetOrAdd<Spawned>();
}

void EcsPoolService::OnReset(Entity entity) { ObjectOf(entity).SetLocalScale(entity.Get<TransformRef>().InitialScale); }

void EcsPoolService::OnDespawned(SceneObject& object) {
    if (const auto entity = EntityOf(object)) entity->Delete<Spawned>();
}

}  // namespace game
