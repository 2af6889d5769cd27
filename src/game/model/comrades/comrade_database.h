#pragma once

#include <memory>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/sprite.h"
#include "game/ids/kinds.h"
#include "game/model/abilities/ability.h"
#include "game/model/level_to_count.h"
#include "game/model/parameters/parameter.h"
#include "game/model/rarity.h"
#include "korvane/core/database.h"
#include "korvane/localization/localization_key.h"
#include "korvane/pools/prefab.h"

namespace game {

struct KRComradeData {
    Rarity rarity = Rarity::Common;
    KRLevel canUnlockOnLevel = KRLevel::None();  ///< Winning it unlocks the comrade.
    bool equippedAfterUnlock = false;            ///< Whether the comrade stays in the squad after that level.
    KRPrefab prefab;
    KRLocalizationKey nameKey;
    KRLocalizationKey descriptionKey;
    Sprite icon;
    Rect iconRectPositionInfo;          ///< Places the portrait in a card's frame.
    Parameters upgrades;                ///< The length of the health parameter is the number of levels.
    std::unique_ptr<IAbility> ability;  ///< May be absent.
    KR_FIELDS(rarity, canUnlockOnLevel, equippedAfterUnlock, prefab, nameKey, descriptionKey, icon,
              iconRectPositionInfo, upgrades, ability);
};

struct KRComradeContainer : KRTypeContainer {
    KRComradeData comradeData;
    KR_DERIVED_FIELDS(KRTypeContainer, comradeData);
};

class KRComradeDatabase final : public KRDatabase {
public:
    float unlockAnimationTime = 0;  ///< Seconds that a new comrade takes to arrive in a level.
    float formationRange = 0;       ///< Metres from the player to the ring of the squad.
    KRLocalizationKey qualitySortKey;
    KRLocalizationKey levelSortKey;
    std::vector<KRComradeContainer> comrades;
    /// Both are read by position: entry i is the price of going from level i to the next.
    std::vector<LevelToCount> levelToCardsCount;
    std::vector<LevelToCount> levelToCashCount;
    KR_FIELDS(unlockAnimationTime, formationRange, qualitySortKey, levelSortKey, comrades, levelToCardsCount,
              levelToCashCount);

    std::string Title() const override { return "Comrades"; }

private:
    std::vector<KRGenerationData> Generate() const override {
        return {KRGenerationData::Of<KRComrade>("KRComrades", comrades)};
    }
};

}  // namespace game
