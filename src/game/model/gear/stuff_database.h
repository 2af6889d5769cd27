#pragma once

#include <vector>

#include "game/ids/kinds.h"
#include "game/model/gear/stuff_data.h"
#include "game/model/level_to_count.h"
#include "game/model/rarity_data.h"
#include "korvane/core/database.h"
#include "korvane/core/keyed_list.h"
#include "korvane/pools/prefab.h"

namespace game {

/// A gear slot with the types that fit it.
struct KRStuffsGroupContainer : KRTypeContainer {
    KRTag blueprintTag;           ///< The item that upgrades its gear.
    bool alwaysEquipped = false;  ///< The slot can be swapped but not emptied.
    Sprite stuffGroupIcon;
    std::vector<KRStuffContainer> stuffs;
    KR_DERIVED_FIELDS(KRTypeContainer, blueprintTag, alwaysEquipped, stuffGroupIcon, stuffs);
};

struct KRTagToLocalizationKey {
    KRTag tag;
    KRLocalizationKey localizationKey;
    KR_FIELDS(Required(tag), localizationKey);
};

/// What one kind of object leaves behind. All three are per cent.
struct ItemChanceDrop {
    KRTag objectTag;
    int dropChance = 0;         ///< That anything drops.
    float stuffDropChance = 0;  ///< That it is gear and not a blueprint.
    float blueprintDropChance = 0;
    KR_FIELDS(Required(objectTag), dropChance, stuffDropChance, blueprintDropChance);
};

class KRStuffDatabase final : public KRDatabase {
public:
    KRPrefab blueprintPrefab;
    KRPrefab stuffPrefab;
    std::vector<KRStuff> starterStuffs;
    std::vector<KRStuffsGroupContainer> groups;
    KRLocalizationKey qualitySortKey;
    KRLocalizationKey slotSortKey;
    std::vector<KRTagToLocalizationKey> blueprintsCountKeys;
    std::vector<RarityData> stuffRarityData;

    int maxBlueprintCountOnLevel = 0;
    int maxStuffCountOnLevel = 0;
    int maxStuffGroupRepeatCount = 0;            ///< So many drops of one group in a row lock it,
    int lockStuffGroupRepeatCount = 0;           ///< for so many drops.
    int maxStuffRepeatCount = 0;                 ///< So many drops of one type in a row lock it,
    int lockStuffRepeatCount = 0;                ///< for so many drops.
    int stuffCountToDisableRandomCondition = 0;  ///< Collected copies from which the locks can lapse.

    std::vector<LevelToCount> countToChanceBlueprintDrop;  ///< `level` is the amount and `count` its weight.
    std::vector<LevelToCount> levelToBlueprintCount;       ///< The price of reaching a level, counted from 1.
    std::vector<LevelToCount> levelToCashCount;
    std::vector<ItemChanceDrop> dropChance;
    KR_FIELDS(blueprintPrefab, stuffPrefab, starterStuffs, groups, qualitySortKey, slotSortKey, blueprintsCountKeys,
              stuffRarityData, maxBlueprintCountOnLevel, maxStuffCountOnLevel, maxStuffGroupRepeatCount,
              lockStuffGroupRepeatCount, maxStuffRepeatCount, lockStuffRepeatCount, stuffCountToDisableRandomCondition,
              countToChanceBlueprintDrop, levelToBlueprintCount, levelToCashCount, dropChance);

    std::string Title() const override { return "Stuffs"; }

private:
    void OnLoaded(const Json& source) const {
        RequireDistinctKeys(source, "groups", groups, &KRStuffsGroupContainer::blueprintTag);
        RequireDistinctKeys(source, "levelToBlueprintCount", levelToBlueprintCount, &LevelToCount::level);
        RequireDistinctKeys(source, "levelToCashCount", levelToCashCount, &LevelToCount::level);
        RequireDistinctKeys(source, "stuffRarityData", stuffRarityData, &RarityData::rarity);
        RequireDistinctKeys(source, "dropChance", dropChance, &ItemChanceDrop::objectTag);
    }

    std::vector<KRGenerationData> Generate() const override {
        return {KRGenerationData::Of<KRStuff>("KRStuffs", groups, &KRStuffsGroupContainer::stuffs),
                KRGenerationData::Of<KRStuffsGroup>("KRStuffsGroups", groups)};
    }
};

}  // namespace game
