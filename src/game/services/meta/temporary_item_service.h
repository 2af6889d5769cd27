#pragma once

#include "game/model/gear/stuff_copy.h"
#include "game/services/level/item_service.h"
#include "korvane/events/events_service.h"
#include "korvane/tags/tags_service.h"

namespace game {

/// The loot of the running mission, until its result credits it, and the result's cash multiplier. Nothing is saved.
class TemporaryItemService final : public IKRService {
public:
    /// These four carry the amount that was added, not the total; after a Reset it is 0.
    Signal<KRTag, int> TempItemChanged;
    Signal<StuffPiece, int> TempStuffChanged;
    Signal<KRTag, int> TempItemAdded;
    Signal<StuffPiece, int> TempStuffAdded;

    Signal<> MultiplierPreselected;
    Signal<> MultiplierSelected;

    int GetCount(const KRTag& itemTag) const { return _currentItemCount.GetOr(itemTag, 0); }
    int GetCount(const KRTagsGroup& itemGroup) const;
    int GetLootBoxCount(const KRTag& lootBoxTag) const { return _currentLootBoxCount.GetOr(lootBoxTag, 0); }

    const OrderedMap<StuffPiece, int>& GetAllStuffs() const { return _currentStuffCount; }
    /// Every item, cash included.
    const OrderedMap<KRTag, int>& GetAllBlueprints() const { return _currentItemCount; }
    const OrderedMap<KRTag, int>& GetAllLootBoxes() const { return _currentLootBoxCount; }

    void AddItem(const KRTag& itemTag, int count, bool withAddEvent);
    void AddStuff(const StuffPiece& piece, int count, bool withAddEvent);

    // These three raise nothing.
    void AddLootBox(const KRTag& lootBoxTag, int count) { _currentLootBoxCount[lootBoxTag] += count; }
    void SetItem(const KRTag& itemTag, int count) { _currentItemCount[itemTag] = count; }
    void SetStuff(const StuffPiece& piece, int count) { _currentStuffCount[piece] = count; }

    /// Keeps only the current multiplier.
    void Reset();

    float GetCurrentMultiplier() const { return _currentMultiplier; }
    void SetCurrentMultiplier(float multiplier) { _currentMultiplier = multiplier; }
    /// The cash that the claim button promises, truncated. The grant is rounded, so it may be one more.
    int GetCountWithMultiplier() const { return static_cast<int>(MultipliedCash()); }

    void PreselectMultiplier() { MultiplierPreselected.Raise(); }
    /// Pays only what the multiplier adds: the result has credited the mission's own cash by then.
    void SelectMultiplier();
    bool IsMultiplierSelected() const { return _isMultiplierSelected; }

private:
    float MultipliedCash() const;

    KRInject<IItemService<int>> _itemService{*this};
    KRInject<IKRTagsService> _tagsService{*this};
    KRInject<IKREventsService> _eventsService{*this};

    OrderedMap<KRTag, int> _currentItemCount;
    OrderedMap<KRTag, int> _currentLootBoxCount;
    OrderedMap<StuffPiece, int> _currentStuffCount;
    bool _isMultiplierSelected = false;
    float _currentMultiplier = 0;
};

}  // namespace game
