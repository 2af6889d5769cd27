/*
 * Looks up enemy definitions by tag and counts the running mission's kills. Lookups go through
 * DataOf, so an unknown tag needs no null check.
 */
#include "game/services/level/enemy_service.h"

#include "engine/core/list.h"

namespace game {

const EnemyData& EnemyService::DataOf(const KRTag& enemyTag) const {
    const EnemyData* data = FindBy(_database->enemyData, &EnemyData::enemyTag, enemyTag);
    // Has to be the member itself and not a copy, because HasEnemy compares addresses.
    return data ? *data : _noEnemy;
}

int EnemyService::GetParameterCount(const KRTag& enemyTag) const { return Count(DataOf(enemyTag).parameters); }

const IParameter* EnemyService::GetParameter(const KRTag& enemyTag, int index) const {
    const Parameters& parameters = DataOf(enemyTag).parameters;
    return HasIndex(parameters, index) ? parameters[index].get() : nullptr;
}

void EnemyService::CallEnemyKilled(const KRTag& enemyTag) {
    // Counted before the signal, so a listener's GetKilledCount() includes this kill.
    ++_kills[enemyTag];
    EnemyKilled.Raise(enemyTag);
}

int EnemyService::GetKilledCount() const {
    int total = 0;
    for (const auto& [enemyTag, count] : _kills) total += count;
    return total;
}

}  // namespace game
