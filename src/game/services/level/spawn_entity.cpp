/*
 * Wraps spawning and the entity lookup so that a failure throws and callers get a plain reference
 * or entity. SpawnEntity chains the two: first the pool's object, then its entity in the given
 * world.
 */
#include "game/services/level/spawn_entity.h"

#include "korvane/ecs/entity_mapping_service.h"

namespace game {

ObjectSpawnException::ObjectSpawnException(const KRPrefab& prefab) : Error(fmt::format("{} was not spawned", prefab)) {}

EntityMappingException::EntityMappingException(const SceneObject& object)
    : Error(fmt::format("Couldn't get entity from {}", object.Name())) {}

SceneObject& SpawnObject(IKRPoolsService& pools, const KRPrefab& prefab, const KRPrefabSpawnSettings& settings) {
    const Ref<SceneObject> object = pools.Spawn(prefab, settings);
    if (!object) throw ObjectSpawnException(prefab);
    // The local Ref ends here, so the reference relies on the object being kept alive elsewhere.
    return *object;
}

Entity RequireEntity(const SceneObject& object, World& world) {
    const std::optional<Entity> entity = KREntityMappingService::GetEntity(object, world);
    if (!entity) throw EntityMappingException(object);
    return *entity;
}

Entity SpawnEntity(IKRPoolsService& pools, World& world, const KRPrefab& prefab,
                   const KRPrefabSpawnSettings& settings) {
    return RequireEntity(SpawnObject(pools, prefab, settings), world);
}

}  // namespace game
