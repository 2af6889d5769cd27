#include "game/systems/game_system.h"

#include "game/services/level/spawn_entity.h"

namespace game {

Entity GameSystem::SpawnEntity(const KRPrefab& prefab, const KRPrefabSpawnSettings& settings) const {
    return game::SpawnEntity(*_pools, GetWorld(), prefab, settings);
}

}  // namespace game
