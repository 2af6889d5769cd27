/*
 * Checks a loaded enemy entry and reports a negative count or level at the field that holds it.
 */
#include "game/model/waves/wave_data.h"

#include "engine/assets/json.h"

namespace game {

void SpawnEnemyData::OnLoaded(const Json& source) const {
    // A count of 0 passes; -1 fails.
    if (count < 0) source.At("count").Fail("a wave cannot send {} enemies", count);
    if (enemyLevel < 0) source.At("enemyLevel").Fail("an enemy's level counts from 0, not from {}", enemyLevel);
}

}  // namespace game
