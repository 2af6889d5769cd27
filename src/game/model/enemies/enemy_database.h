#pragma once

#include <vector>

#include "game/model/parameters/parameter.h"
#include "korvane/core/database.h"
#include "korvane/core/keyed_list.h"
#include "korvane/pools/prefab.h"

namespace game {

struct EnemyData {
    KRTag enemyTag;
    KRPrefab prefab;
    KRTag attackType;  ///< Of the group "Attack Type".
    int levelsCount = 1;
    Parameters parameters;  ///< Each replaces the template's component at every spawn.
    KR_FIELDS(Required(enemyTag), Required(prefab), Required(attackType), levelsCount, parameters);

    /// An enemy with no health would die as it is spawned, and its mission be won at once.
    void OnLoaded(const Json& source) const;
};

class EnemyDatabase final : public KRDatabase {
public:
    std::vector<EnemyData> enemyData;
    KR_FIELDS(enemyData);

    std::string Title() const override { return "Enemies"; }

private:
    void OnLoaded(const Json& source) const {
        RequireDistinctKeys(source, "enemyData", enemyData, &EnemyData::enemyTag);
    }
};

}  // namespace game
