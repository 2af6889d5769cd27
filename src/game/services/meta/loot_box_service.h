#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "game/model/loot_boxes/loot_box_database.h"
#include "game/model/loot_boxes/loot_box_runtime_data.h"
#include "game/services/core/saved.h"
#include "korvane/core/service.h"

namespace korvane {
class IKRAnalyticsService;
}

namespace game {

class IKRLevelService;
class KRStuffService;
class TechService;
template <class T>
class IItemService;

/// The player's loot boxes, each of which holds one piece of gear. A kind's record is saved under its tag's id.
class LootBoxService final : public IKRService {
public:
    LootBoxService();

    Signal<KRTag> LootBoxAdded;
    Signal<KRTag> LootBoxOpened;

    /// Throws for a tag that is no box.
    void AddLootBox(const KRTag& lootBoxTag, int count);
    /// There is no floor at 0.
    void RemoveLootBox(const KRTag& lootBoxTag, int count);
    /// Its gear goes straight into the inventory. Does nothing unless one is owned.
    void OpenLootBox(KRTag lootBoxTag);
    /// One more box for its price, both or neither; false, with nothing changed, while the wallet holds too little.
    /// Throws for a tag that is no box.
    bool BuyLootBox(const KRTag& lootBoxTag);

    int GetLootBoxCount(const KRTag& lootBoxTag) const;
    int GetLootBoxCount() const;
    /// The first owned kind in the database's order; absent when there is none.
    KRTag GetHighestLootBox() const;

    /// Null for a tag that is no box, for which the next four throw.
    const LootBoxData* GetLootBoxData(const KRTag& lootBoxTag) const;
    const ItemData& GetLootBoxPrice(const KRTag& lootBoxTag) const { return _kinds.At(lootBoxTag).data->price; }
    const LootBoxGuaranteeData& GetLootBoxGuaranteeData(const KRTag& lootBoxTag) const;
    /// Openings left until the guaranteed rarity is forced.
    int GetLootBoxGuaranteeValue(const KRTag& lootBoxTag) const;
    Rarity GetLootBoxRarity(const KRTag& lootBoxTag) const;
    /// From 0 to 1, the guarantee aside.
    float GetRarityChanceInLootBox(const KRTag& lootBoxTag, Rarity rarity) const;

    // The rest is not saved.

    /// Of the last opening.
    StuffPiece GetOpenedLootBoxData() const { return _openedLootBoxData; }
    KRTag GetOpenedLootBoxTag() const { return _lastOpenedLootBox; }

    /// The box whose card the shop shows.
    void SelectLootBox(const KRTag& lootBoxTag) { _selectedLootBox = lootBoxTag; }
    KRTag GetSelectedLootBox() const { return _selectedLootBox; }

    /// How many have dropped in the running level.
    void SetLootBoxInLevel(int value) { _dropInLevel = value; }
    int GetLootBoxInLevel() const { return _dropInLevel; }

private:
    struct Kind {
        const LootBoxData* data = nullptr;
        Saved<LootBoxDataContainer> record;
    };

    void Init() override;
    StuffPiece DrawContents(Kind& kind);
    void ChangeCount(Kind& kind, int amount);
    void ReportOpening(const KRTag& lootBoxTag);

    KRInject<LootBoxDatabase> _database;
    KRInject<KRStuffService> _stuffService;
    KRInject<IKRLevelService> _levelService;
    KRInject<ISaveService> _saveService;
    KRInject<IKRAnalyticsService> _analyticsService;
    KRInject<TechService> _techService;
    KRInject<IItemService<int>> _itemService;

    OrderedMap<KRTag, Kind> _kinds;
    StuffPiece _openedLootBoxData;
    KRTag _lastOpenedLootBox;
    KRTag _selectedLootBox;
    int _dropInLevel = 0;
};

}  // namespace game
