/*
 * Adds up the enemy counts of the selected level's final wave; no entries give 0.
 */
#include "game/services/level/level_service.h"

namespace game {

int IKRLevelService::GetCountOfFinalWavesUnits() const {
    int count = 0;
    for (const SpawnEnemyData& enemies : GetFinalWaveSpawnEnemyData()) count += enemies.count;
    return count;
}

}  // namespace game
