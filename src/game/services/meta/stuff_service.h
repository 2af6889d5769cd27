#pragma once

#include <array>

#include "game/model/sort_method.h"
#include "game/services/meta/stuff_inventory.h"
#include "game/services/meta/temporary_item_service.h"

namespace game {

class DropChanceService;
class IAdsService;
class SkipAdsService;

/// Three copies that could be merged; no type and no records when there are none.
struct MergeableStuff {
    KRStuff stuff;
    std::vector<StuffRuntimeContainer> records;
};

/// The player's gear. Its bases answer for the types and the copies; this adds what the player does with them and
/// where they come from. Each section below has a source file of its own.
class KRStuffService final : public StuffInventory {
public:
    static constexpr std::string_view kSortMethodKey = "InventorySortMethod";
    static constexpr int kMergeSlotCount = 3;
    static constexpr int kNoPrice = -1;

    KRStuffService();

    Signal<> StuffSortMethodChanged;
    Signal<StuffCopy> StuffUpgraded;
    /// A copy entered or left that slot of the merge.
    Signal<StuffCopy, int> StuffMergeSelected;
    /// The copy that was kept.
    Signal<StuffCopy> StuffMerged;

    // Sorted lists: of that group, or of all when it is not set.

    std::vector<StuffCopy> GetAvailableStuffForInventory(const KRStuffsGroup& group = {}) const;
    /// Those that can be merged come first.
    std::vector<StuffCopy> GetAvailableStuffForMerge(const KRStuffsGroup& group = {}) const;
    SortMethod GetSortMethod() const;
    /// Throws for ByLevel.
    void SetSortMethod(SortMethod method);
    /// To the other one.
    void SortMethodChange();
    std::string GetSortMethodTitle() const;

    // Upgrades.

    /// In "Items" (cash) or "Blueprints", for a copy whose level is shown as `currentLevel`, that is GetLevel + 1.
    /// kNoPrice past the table and for any other group.
    int GetPriceForNextLevel(const KRTagsGroup& currencyTagsGroup, int currentLevel) const;
    bool IsMaxLevel(const StuffCopy& copy) const { return GetLevel(copy) + 1 >= GetMaxLevel(copy); }
    bool HasCashForUpdate(const StuffCopy& copy) const;
    bool HasBlueprintsForUpdate(const StuffCopy& copy) const;
    bool CanUpgrade(const StuffCopy& copy) const;
    /// Whether anything worn can be, counting an advertisement in place of the cash.
    bool CanUpgrade() const;
    /// The caller checks CanUpgrade first. A free one still costs the blueprints.
    void Upgrade(StuffCopy copy, bool isFree);
    void AddBlueprint(const KRTag& blueprintTag, int count) { _itemService->Add(blueprintTag, count); }

    // Merging: three copies of one type and rarity become one of the next rarity. The selection is not saved.

    /// False when it is not owned.
    bool CanMerge(const StuffCopy& copy) const;
    bool CanMerge() const;
    MergeableStuff GetFirstMergeableItems() const;

    bool CanSelectForCurrentMerge(const StuffCopy& copy) const;
    bool HasStuffInMerge(const StuffCopy& copy) const;
    /// The caller picks one of these two by HasStuffInMerge.
    void AddStuffToMerge(StuffCopy copy);
    void RemoveStuffFromMerge(StuffCopy copy);
    void ResetMerge();

    bool IsMergeEmpty() const;
    bool CanEndMerge() const;
    // What the merge would give.
    KRStuff GetStuffInMerge() const { return _mergeInfo.stuff; }
    Rarity GetRarityInMerge() const;
    int GetLevelInMerge() const;
    /// Does nothing unless CanEndMerge.
    void Merge();

    // Random gear. Drawing adds no copy.

    /// Any type, all equally likely.
    KRStuff GetRandomStuffType() const;
    /// Keeps types, groups and rarities from coming too often in a row.
    StuffPiece GetRandomStuff();
    /// Whether the type is barred from the next draw.
    bool IsFindNewStuff(const KRStuff& stuff) const;
    Rarity GetRarityByChance(std::optional<Rarity> ignoreRarityType = {}) const;
    /// Null when there is none.
    const RarityData* GetStuffRarityData(Rarity rarity) const;

    // Drops in a level. An object's tag must be listed in the database's `dropChance`.

    bool CanDropFromObject(const KRTag& objectTag);
    /// Gear, or else blueprints.
    bool IsStuffDropFromObject(const KRTag& objectTag) const;
    /// The more the player has of one, the less it drops.
    KRTag GetDropBlueprintTag() const;
    int GetDropBlueprintCount() const;
    KRPrefab GetStuffDropPrefab() const { return _database->stuffPrefab; }
    KRPrefab GetBlueprintDropPrefab() const { return _database->blueprintPrefab; }

    // What was left lying in levels, until a chest offers it. It is not saved.

    void AddTempStuff(const StuffPiece& piece) { ++_tempStuff[piece]; }
    void AddTempBlueprint(const KRTag& blueprintTag, int count) { _tempBlueprints[blueprintTag] += count; }
    bool ExistTempStuff() const { return !_tempStuff.empty() || !_tempBlueprints.empty(); }
    std::vector<StuffPiece> GetAllTempStuffsTypes() const { return _tempStuff.Keys(); }
    int GetTempStuff(const StuffPiece& piece) const { return _tempStuff.GetOr(piece, 0); }
    int GetTempBlueprint(const KRTag& blueprintTag) const { return _tempBlueprints.GetOr(blueprintTag, 0); }
    void ResetTempStuff() { _tempStuff.Clear(); }
    void ResetTempBlueprint() { _tempBlueprints.Clear(); }

private:
    struct LevelPrice {
        int blueprints = 0;
        int cash = 0;
    };

    void Init() override;
    void LoadSortMethod();

    void BuildPriceTable();
    const LevelPrice* NextPriceOf(const StuffCopy& copy) const;
    KRTag BlueprintOf(const StuffCopy& copy) const { return GetBlueprintTagByStuffGroup(GetStuffGroup(copy.stuff)); }

    std::vector<StuffCopy> CopiesInMerge() const;
    StuffCopy CopyToKeep() const;

    bool AreRepeatsLimited() const;
    bool IsBarred(const KRStuff& stuff) const;
    KRStuff DrawLimitedType();
    Rarity DrawLimitedRarity();

    void WatchBlueprints();
    void OnItemChanged(const KRTag& item);
    void UpdateBlueprintsWeights();
    const ItemChanceDrop& ChancesOf(const KRTag& objectTag) const;
    bool IsStuffCapReached() const;

    KRInject<IItemService<int>> _itemService{*this};
    KRInject<TemporaryItemService> _temporaryItemService{*this};
    KRInject<IKRTagsService> _tagsService{*this};
    KRInject<DropChanceService> _dropChanceService;
    KRInject<IAdsService> _adsService;
    KRInject<SkipAdsService> _skipAdsService;

    Saved<std::string> _sortMethod{std::string(kSortMethodKey)};  ///< The name of a SortMethod.
    OrderedMap<int, LevelPrice> _levelToCurrencyCountMapping;     ///< By the shown level that the price leads to.
    std::array<int, kMergeSlotCount> _mergeSlots;                 ///< Indices of copies.
    StuffPiece _mergeInfo;                                        ///< What all of them are.
    OrderedMap<KRTag, int> _blueprintWeights;
    int _blueprintAllWeights = 0;
    OrderedMap<StuffPiece, int> _tempStuff;
    OrderedMap<KRTag, int> _tempBlueprints;
};

}  // namespace game
