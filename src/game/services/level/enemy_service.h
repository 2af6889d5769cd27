#pragma once

#include "engine/core/signal.h"
#include "game/model/enemies/enemy_database.h"
#include "korvane/core/service.h"

namespace game {

/// The kinds of enemy, and the kills of the running mission. For a tag that is no enemy a lookup gives nothing or 0.
class EnemyService final : public IKRService {
public:
    Signal<KRTag> EnemyKilled;

    bool HasEnemy(const KRTag& enemyTag) const { return &DataOf(enemyTag) != &_noEnemy; }
    KRPrefab GetEnemyPrefab(const KRTag& enemyTag) const { return DataOf(enemyTag).prefab; }
    KRTag GetAttackTypeByEnemy(const KRTag& enemyTag) const { return DataOf(enemyTag).attackType; }
    int GetEnemyLevelsCount(const KRTag& enemyTag) const { return DataOf(enemyTag).levelsCount; }
    int GetParameterCount(const KRTag& enemyTag) const;
    const IParameter* GetParameter(const KRTag& enemyTag, int index) const;

    void CallEnemyKilled(const KRTag& enemyTag);
    int GetKilledCount() const;
    /// By enemy, in the order of the first kill.
    const OrderedMap<KRTag, int>& GetKills() const { return _kills; }
    void ResetKilledCount() { _kills.Clear(); }

private:
    const EnemyData& DataOf(const KRTag& enemyTag) const;

    KRInject<EnemyDatabase> _database{*this};
    const EnemyData _noEnemy{.levelsCount = 0};
    OrderedMap<KRTag, int> _kills;
};

}  // namespace game
