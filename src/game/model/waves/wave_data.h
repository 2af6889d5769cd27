#pragma once

#include <vector>

#include "game/ids/namespace.h"
#include "korvane/tags/tag.h"

namespace game {

struct SpawnEnemyData {
    KRTag enemyTag;
    int count = 1;
    int enemyLevel = 0;  ///< Counts from 0.
    KR_FIELDS(enemyTag, count, enemyLevel);

private:
    void OnLoaded(const Json& source) const;
};

struct WaveData {
    float delayTime = 0;          ///< Seconds before the wave is announced.
    float preparationTime = 0;    ///< Seconds from then to its first enemy.
    float enemiesSpawnDelay = 0;  ///< Seconds between enemies.
    std::vector<SpawnEnemyData> enemiesData;
    KR_FIELDS(delayTime, preparationTime, enemiesSpawnDelay, enemiesData);
};

}  // namespace game
