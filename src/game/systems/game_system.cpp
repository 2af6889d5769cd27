/*
 * Gives systems their shared shortcuts: spawning runs on the injected pools and the system's own
 * world, and both list helpers end in PlaySound.
 */
#include "game/systems/game_system.h"

#include "engine/core/list.h"
#include "game/services/core/random_service.h"
#include "game/services/level/spawn_entity.h"

namespace game {

Entity GameSystem::SpawnEntity(const KRPrefab& prefab, const KRPrefabSpawnSettings& settings) const {
    return game::SpawnEntity(*_pools, GetWorld(), prefab, settings);
}

void GameSystem::PlayAll(const std::vector<KRTag>& sounds) const {
    for (const KRTag& sound : sounds) PlaySound(sound);
}

void GameSystem::PlayOneOf(const std::vector<KRTag>& sounds) const {
    // An empty list would make the upper bound -1.
    if (!sounds.empty()) PlaySound(sounds[RandomService::Range(0, Count(sounds) - 1)]);
}

}  // namespace game
