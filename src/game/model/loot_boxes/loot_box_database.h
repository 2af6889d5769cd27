#pragma once

#include <vector>

#include "game/model/gear/stuff_copy.h"
#include "game/model/items/item_data.h"
#include "game/model/rarity_data.h"
#include "korvane/core/database.h"
#include "korvane/core/keyed_list.h"

namespace game {

struct LootBoxGuaranteeData {
    Rarity rarity = Rarity::Common;
    int needCount = 0;  ///< Openings until the rarity is forced; below 2 it always is.
    KR_FIELDS(rarity, needCount);
};

struct LootBoxData {
    KRTag lootBoxTag;
    Rarity lootBoxRarity = Rarity::Common;  ///< Only how the box is shown.
    ItemData price;
    std::vector<RarityData> rarityData;
    LootBoxGuaranteeData lootBoxGuaranteeData;
    KR_FIELDS(Required(lootBoxTag), lootBoxRarity, price, rarityData, lootBoxGuaranteeData);

    void OnLoaded(const Json& source) const {
        RequireDistinctKeys(source, "rarityData", rarityData, &RarityData::rarity);
    }
};

using LootBoxStuffData = StuffPiece;

/// The fixed result of one of the player's first openings.
struct TutorialLootBoxData {
    int queueIndex = 0;
    LootBoxStuffData lootBoxStuffData;
    KR_FIELDS(queueIndex, Required(lootBoxStuffData));
};

class LootBoxDatabase final : public KRDatabase {
public:
    std::vector<LootBoxData> lootBoxData;  ///< The best first.
    std::vector<TutorialLootBoxData> tutorialLootBoxData;
    KR_FIELDS(lootBoxData, tutorialLootBoxData);

    std::string Title() const override { return "LootBox"; }

private:
    void OnLoaded(const Json& source) const {
        RequireDistinctKeys(source, "lootBoxData", lootBoxData, &LootBoxData::lootBoxTag);
        RequireDistinctKeys(source, "tutorialLootBoxData", tutorialLootBoxData, &TutorialLootBoxData::queueIndex);
    }
};

}  // namespace game
