/*
 * Holds what the running mission has yielded in maps in memory and tells listeners of changes by
 * signals. Adding loot leaves the wallet alone; only SelectMultiplier touches it, paying the extra
 * cash before it puts the multiplied total in place of the old one. Reset empties the maps for the
 * next mission.
 */
#include "game/services/meta/temporary_item_service.h"

#include <cmath>

#include "game/ids/events.h"
#include "game/ids/tags.h"

namespace game {

int TemporaryItemService::GetCount(const KRTagsGroup& itemGroup) const {
    int total = 0;
    for (const auto& [item, count] : _currentItemCount) {
        if (_tagsService->GetKRTagsGroup(item) == itemGroup) total += count;
    }
    return total;
}

void TemporaryItemService::AddItem(const KRTag& itemTag, int count, bool withAddEvent) {
    _currentItemCount[itemTag] += count;
    // Raised after the map is changed, so a listener that asks GetCount gets the new total: 3
    // added to 5 raises 3 while the count reads 8.
    TempItemChanged.Raise(itemTag, count);
    if (withAddEvent) TempItemAdded.Raise(itemTag, count);
}

void TemporaryItemService::AddStuff(const StuffPiece& piece, int count, bool withAddEvent) {
    _currentStuffCount[piece] += count;
    TempStuffChanged.Raise(piece, count);
    _eventsService->Broadcast(KREvents::Game__StuffPickupped);
    if (withAddEvent) TempStuffAdded.Raise(piece, count);
}

void TemporaryItemService::Reset() {
    // The keys are copied first because the maps are emptied before the signals go out, so that
    // listeners find zero counts.
    const std::vector<KRTag> items = _currentItemCount.Keys();
    const std::vector<StuffPiece> pieces = _currentStuffCount.Keys();
    _isMultiplierSelected = false;
    _currentItemCount.Clear();
    _currentStuffCount.Clear();
    _currentLootBoxCount.Clear();

    for (const KRTag& item : items) TempItemChanged.Raise(item, 0);
    for (const StuffPiece& piece : pieces) TempStuffChanged.Raise(piece, 0);
}

void TemporaryItemService::SelectMultiplier() {
    const int multiplied = static_cast<int>(std::nearbyint(MultipliedCash()));  // A half goes to the even side.
    // With 100 cash and a multiplier of 2.5 the total is 250 and the wallet gets 150. SetItem has
    // to come after this, or the difference would be 0. A second call would multiply the 250
    // again, so call it once a mission.
    _itemService->Add(KRTags::Items__Cash, multiplied - GetCount(KRTags::Items__Cash));
    SetItem(KRTags::Items__Cash, multiplied);
    _isMultiplierSelected = true;
    MultiplierSelected.Raise();
}

float TemporaryItemService::MultipliedCash() const {
    return _currentMultiplier * static_cast<float>(GetCount(KRTags::Items__Cash));
}

}  // namespace game
