#pragma once

#include "engine/core/error.h"
#include "engine/ecs/world.h"
#include "game/ids/namespace.h"
#include "korvane/pools/pools_service.h"

namespace game {

class ObjectSpawnException final : public Error {
public:
    explicit ObjectSpawnException(const KRPrefab& prefab);
};

class EntityMappingException final : public Error {
public:
    explicit EntityMappingException(const SceneObject& object);
};

/// Throws an ObjectSpawnException when the template has no pool.
SceneObject& SpawnObject(IKRPoolsService& pools, const KRPrefab& prefab, const KRPrefabSpawnSettings& settings = {});

/// Throws an EntityMappingException when the object is no entity of that world.
Entity RequireEntity(const SceneObject& object, World& world);

/// Both of the above.
Entity SpawnEntity(IKRPoolsService& pools, World& world, const KRPrefab& prefab,
                   const KRPrefabSpawnSettings& settings = {});

}  // namespace game
