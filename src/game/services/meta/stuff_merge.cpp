/*
 * Lets the player pick three owned copies of one type and rarity and turns them into a single copy
 * one rarity higher. The selection is two pieces of state that change together: the slots hold
 * copy indices, and _mergeInfo holds the type and rarity they share. Adding and removing keep both
 * in step, and Merge reads its result from them before clearing them.
 */
#include "game/ids/events.h"
#include "game/services/core/save_service.h"
#include "game/services/meta/stuff_service.h"
#include "korvane/core/debug.h"

namespace game {
namespace {

constexpr int kEmptySlot = StuffCopy::kNoIndex;
// Inclusive: an Epic copy still merges. GetRarityInMerge simply adds one to the enum value, so
// this limit is what keeps its result within the enum.
constexpr Rarity kRarestMergeable = Rarity::Epic;

}  // namespace

bool KRStuffService::CanMerge(const StuffCopy& copy) const {
    const StuffRuntimeContainer* own = GetStuffRuntimeContainer(copy);
    if (!own || own->Rarity > kRarestMergeable) return false;
    int alike = 0;
    for (const auto& [index, record] : *_stuffToRuntimeContainerMapping.At(copy.stuff)) {
        // The count grows only on a rarity match and the search stops at the third. Rarities
        // Common, Epic, Common, Common count 1, 1, 2, 3 for a Common copy.
        if (record.Rarity == own->Rarity && ++alike == kMergeSlotCount) return true;
    }
    return false;
}

bool KRStuffService::CanMerge() const {
    return std::ranges::any_of(GetAvailableStuff(), [this](const StuffCopy& copy) { return CanMerge(copy); });
}

MergeableStuff KRStuffService::GetFirstMergeableItems() const {
    // Kept in a local because `first` points into it.
    const std::vector<StuffCopy> owned = GetAvailableStuff();
    const StuffCopy* first = FindFirst(owned, [this](const StuffCopy& copy) { return CanMerge(copy); });
    if (!first) return {};

    MergeableStuff found{first->stuff, {}};
    for (const auto& [index, record] : *_stuffToRuntimeContainerMapping.At(found.stuff)) {
        if (record.Rarity == GetRarity(*first)) found.records.push_back(record);
    }
    // Cuts a longer list to three. CanMerge has already found at least three, so this never pads
    // with blank records.
    found.records.resize(kMergeSlotCount);
    KRDebug::Log("[STUFF] First mergeable stuff: {0}", found.stuff);
    return found;
}

bool KRStuffService::CanSelectForCurrentMerge(const StuffCopy& copy) const {
    if (!HasStuff(copy) || GetRarity(copy) > kRarestMergeable) return false;
    // An empty merge takes any type; after that a copy must match the first and a slot must be
    // free. A copy already chosen passes too, hence the caller's check of HasStuffInMerge.
    return IsMergeEmpty() || (!CanEndMerge() && _mergeInfo == StuffPiece{copy.stuff, GetRarity(copy)});
}

bool KRStuffService::HasStuffInMerge(const StuffCopy& copy) const { return Contains(CopiesInMerge(), copy); }

void KRStuffService::AddStuffToMerge(StuffCopy copy) {
    if (!CanSelectForCurrentMerge(copy)) return;
    // CanSelectForCurrentMerge has made sure that a slot is free. A gap left by a removed copy is
    // filled again.
    const int slot = IndexOf(_mergeSlots, kEmptySlot);
    _mergeSlots[slot] = copy.index;
    _mergeInfo = {copy.stuff, GetRarity(copy)};
    StuffMergeSelected.Raise(copy, slot);
}

void KRStuffService::RemoveStuffFromMerge(StuffCopy copy) {
    for (int slot = 0; slot < kMergeSlotCount; ++slot) {
        // Only the index is compared, not the type, so the copy must be one that HasStuffInMerge
        // accepts.
        if (_mergeSlots[slot] != copy.index) continue;
        _mergeSlots[slot] = kEmptySlot;
        if (IsMergeEmpty()) _mergeInfo = {};
        StuffMergeSelected.Raise(copy, slot);
    }
}

void KRStuffService::ResetMerge() {
    _mergeSlots.fill(kEmptySlot);
    _mergeInfo = {};
}

bool KRStuffService::IsMergeEmpty() const { return std::ranges::count(_mergeSlots, kEmptySlot) == kMergeSlotCount; }

bool KRStuffService::CanEndMerge() const { return !Contains(_mergeSlots, kEmptySlot); }

Rarity KRStuffService::GetRarityInMerge() const { return static_cast<Rarity>(static_cast<int>(_mergeInfo.rarity) + 1); }

int KRStuffService::GetLevelInMerge() const {
    int highest = 0;
    for (const StuffCopy& copy : CopiesInMerge()) highest = std::max(highest, GetLevel(copy));
    return highest;
}

std::vector<StuffCopy> KRStuffService::CopiesInMerge() const {
    std::vector<StuffCopy> copies;
    for (int index : _mergeSlots) {
        if (index != kEmptySlot) copies.push_back({GetStuffInMerge(), index});
    }
    return copies;
}

// Prefers a worn copy, so that merging does not empty its equipment slot. Needs a selection:
// front() has no meaning on an empty list.
StuffCopy KRStuffService::CopyToKeep() const {
    const std::vector<StuffCopy> copies = CopiesInMerge();
    const StuffCopy* worn = FindFirst(copies, [this](const StuffCopy& copy) { return IsEquip(copy); });
    return worn ? *worn : copies.front();
}

void KRStuffService::Merge() {
    if (!CanEndMerge()) return;
    const auto saved = _saveService->OpenScope();
    // Level and kept copy are worked out while all three copies still exist, since GetLevel throws
    // for one that is not owned.
    const int level = GetLevelInMerge();
    const StuffCopy kept = CopyToKeep();
    KRDebug::Log("[STUFF] MERGED: {0} ({1}, {2}, {3})", kept.stuff, _mergeSlots[0], _mergeSlots[1], _mergeSlots[2]);
    for (int index : _mergeSlots) {
        if (index != kept.index) _stuffToRuntimeContainerMapping.At(kept.stuff).Edit().Remove(index);
    }

    // Looked up after the removals, because a merge ends the validity of earlier records.
    StuffRuntimeContainer& record = RecordOf(kept);
    // Leaves the totals with the old rarity and level; otherwise the new values would be
    // subtracted from a sum that never held them.
    if (record.IsEquip) RemoveFromTotals(kept);
    record.Rarity = GetRarityInMerge();
    record.Level = level;
    if (record.IsEquip) AddToTotals(kept);

    SaveStuff(kept.stuff);
    // Comes after the rarity was read from the selection and before the signals, so listeners find
    // an empty merge.
    ResetMerge();
    _saveService->Announce("A listener of StuffMerged", [&] { StuffMerged.Raise(kept); });
    _saveService->Announce("A listener of UI__Merged", [&] { _eventsService->Broadcast(KREvents::UI__Merged); });
}

}  // namespace game
