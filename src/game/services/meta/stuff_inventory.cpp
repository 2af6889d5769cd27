/*
 * Keeps the player's gear copies, the slot each equipped copy fills, and running totals of what
 * the equipped gear gives. Copies are saved per type, and the IsEquip flag in each record is the
 * source from which slots and totals are rebuilt. Equip and Unequip therefore change the flag, the
 * slot and the totals together, then save. A copy is named by its type and an index that is unique
 * within that type.
 */
#include "game/services/meta/stuff_inventory.h"

#include <utility>

#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/services/core/random_service.h"
#include "korvane/core/debug.h"

namespace game {
namespace {

constexpr int kHighestCopyIndex = 1'000'000;

std::string SaveKeyOf(const KRStuff& stuff) { return std::string(StuffInventory::kStuffKey).append(stuff.Id()); }

}  // namespace

void StuffInventory::Init() {
    // The order matters: the catalogue supplies the groups and types, and the slots must exist
    // before LoadCopies fills them.
    StuffCatalogue::Init();
    _runtimeData.Load(*_saveService);
    for (const KRStuffsGroup& group : GetStuffGroups()) _inventorySlots.Add(group, {});
    for (const KRStuff& stuff : GetStuffTypes()) LoadCopies(stuff);

    // AddStuff raises this counter, so the starter gear is given only while nothing has ever been
    // collected.
    if (_runtimeData->StuffCollected < 1) GiveStarterStuffs();
    for (const KRStuffsGroup& group : GetStuffGroups()) {
        if (!CanSlotBeEmpty(group) && !GetEquippedStuff(group)) FillRequiredSlot(group);
    }
}

void StuffInventory::LoadCopies(const KRStuff& stuff) {
    Saved<Copies> copies(SaveKeyOf(stuff));
    copies.Load(*_saveService);
    // A type without copies is left out of the mapping; AddStuff enters it when the first copy
    // comes.
    if (copies->empty()) return;
    // The copies go into the mapping first, as records are looked up there by type and index.
    for (const auto& [index, record] : *Follow(stuff, std::move(copies))) {
        if (!record.IsEquip) continue;
        _inventorySlots.At(GetStuffGroup(stuff)) = {stuff, index};
        AddToTotals({stuff, index});
    }
}

Saved<StuffInventory::Copies>& StuffInventory::Follow(const KRStuff& stuff, Saved<Copies> copies) {
    Saved<Copies>& followed = _stuffToRuntimeContainerMapping.Add(stuff, std::move(copies));
    // Restored copies may carry other flags, so slots and totals are derived again.
    followed.OnRestored([this] { Recount(); });
    return followed;
}

void StuffInventory::Recount() {
    // The slots are emptied but their keys stay, since later writes use At. Totals are cleared
    // too, or the equipped gear would be counted twice.
    for (auto& [group, slot] : _inventorySlots) slot = {};
    _parameters.Clear();
    _abilities.clear();
    for (const auto& [stuff, copies] : _stuffToRuntimeContainerMapping) {
        for (const auto& [index, record] : *copies) {
            if (!record.IsEquip) continue;
            _inventorySlots.At(GetStuffGroup(stuff)) = {stuff, index};
            AddToTotals({stuff, index});
        }
    }
}

void StuffInventory::GiveStarterStuffs() {
    for (const KRStuff& stuff : _database->starterStuffs) Equip(AddStuff(stuff, Rarity::Common));
}

// The save's weapon may be of a type that the game no longer has, and nobody can play unarmed.
void StuffInventory::FillRequiredSlot(const KRStuffsGroup& group) {
    const auto fits = [&](const KRStuff& stuff) { return GetStuffGroup(stuff) == group; };
    // Owned gear is preferred, the first copy found; a starter is added only when the player has
    // nothing for this slot.
    if (const std::vector<StuffCopy> owned = GetAvailableStuff(group); !owned.empty()) {
        Equip(owned.front());
    } else if (const KRStuff* starter = FindFirst(_database->starterStuffs, fits)) {
        Equip(AddStuff(*starter, Rarity::Common));
    }
}

StuffCopy StuffInventory::AddStuff(KRStuff stuff, Rarity rarity) {
    if (!GetStuffContainer(stuff)) Fail("'{}' is not a type of gear", stuff);
    Saved<Copies>* known = _stuffToRuntimeContainerMapping.Find(stuff);
    if (!known) {
        Saved<Copies> fresh(SaveKeyOf(stuff));
        fresh.Load(*_saveService);
        known = &Follow(stuff, std::move(fresh));
    }
    Copies& copies = known->Edit();
    int index = 0;
    // The first copy of a type gets index 0. Others draw a random index, again and again until one
    // is free.
    if (!copies.empty()) {
        do index = RandomService::Range(0, kHighestCopyIndex);
        while (copies.Contains(index));
    }
    copies.Add(index, {index, rarity});
    ++_runtimeData.Edit().StuffCollected;
    SaveStuff(stuff);
    // SetNew looks up the record, so it has to follow the Add above.
    SetNew({stuff, index}, true);
    KRDebug::Log("[STUFF] ADD NEW: {0} Rarity: {1}", stuff, EnumName(rarity));
    return {stuff, index};
}

void StuffInventory::SetNew(const StuffCopy& copy, bool state) {
    RecordOf(copy).IsNew = state;
    SaveStuff(copy.stuff);
}

void StuffInventory::SaveStuff(const KRStuff& stuff) {
    // The type must already be in the mapping. The runtime data, which holds the collected
    // counter, is saved along with it.
    _stuffToRuntimeContainerMapping.At(stuff).Save();
    SaveRuntimeData();
}

std::vector<StuffCopy> StuffInventory::GetAvailableStuff(const KRStuffsGroup& group) const {
    std::vector<StuffCopy> available;
    for (const auto& [stuff, copies] : _stuffToRuntimeContainerMapping) {
        // An unset group means no filter, so copies of every type are returned.
        if (group.IsSet() && GetStuffGroup(stuff) != group) continue;
        for (const auto& [index, record] : *copies) available.push_back({stuff, index});
    }
    return available;
}

const StuffRuntimeContainer* StuffInventory::GetStuffRuntimeContainer(const StuffCopy& copy) const {
    const Saved<Copies>* copies = _stuffToRuntimeContainerMapping.Find(copy.stuff);
    return copies ? (*copies)->Find(copy.index) : nullptr;
}

const StuffRuntimeContainer& StuffInventory::RecordOf(const StuffCopy& copy) const {
    const StuffRuntimeContainer* record = GetStuffRuntimeContainer(copy);
    if (!record) Fail("The player has no copy {} of '{}'", copy.index, copy.stuff);
    return *record;
}

StuffRuntimeContainer& StuffInventory::RecordOf(const StuffCopy& copy) {
    // Reuses the const lookup and its failure. The cast is valid because this overload runs on a
    // non-const object. Writing through the result does not save, so the callers use SaveStuff
    // afterwards.
    return const_cast<StuffRuntimeContainer&>(std::as_const(*this).RecordOf(copy));
}

bool StuffInventory::HasStuff(Rarity rarity) const {
    return std::ranges::any_of(GetAvailableStuff(), [&](const StuffCopy& copy) { return GetRarity(copy) == rarity; });
}

const Parameters& StuffInventory::ParametersOf(const StuffCopy& copy) const {
    return GetUpgradeParameters(copy.stuff, GetRarity(copy));
}

int StuffInventory::GetMaxLevel(const StuffCopy& copy) const {
    const Parameters& parameters = ParametersOf(copy);
    // The first parameter speaks for the whole copy; the others are not asked.
    return parameters.empty() ? 0 : parameters.front()->GetMaxLevel();
}

float StuffInventory::GetParameterValue(const StuffCopy& copy, const KRTag& parameterTag, int level) const {
    return GetParameterValue(copy.stuff, GetRarity(copy), parameterTag, level);
}

std::string StuffInventory::GetParameterView(const StuffCopy& copy, const KRTag& parameterTag, int level) const {
    return GetParameterView(copy.stuff, GetRarity(copy), parameterTag, level);
}

// HasStuff comes first because RecordOf fails for a copy the player lacks, such as that of an
// empty slot.
bool StuffInventory::IsEquip(const StuffCopy& copy) const { return HasStuff(copy) && RecordOf(copy).IsEquip; }

std::optional<StuffCopy> StuffInventory::GetEquippedStuff(const KRStuffsGroup& group) const {
    const StuffCopy copy = _inventorySlots.GetOr(group, {});
    return copy.Exists() ? std::optional(copy) : std::nullopt;
}

void StuffInventory::Equip(StuffCopy copy) {
    // Looked up first, so an unknown copy fails before the slot's present gear is taken off.
    StuffRuntimeContainer& record = RecordOf(copy);
    const KRStuffsGroup group = GetStuffGroup(copy.stuff);
    // Forced, since a slot that may not be empty would otherwise refuse, and without the event,
    // which is sent once below. If the copy is already in the slot, its share is subtracted here
    // and added again, leaving the totals as they were.
    Unequip(_inventorySlots.At(group), true, false);

    _inventorySlots.At(group) = copy;
    record.IsEquip = true;
    AddToTotals(copy);
    SaveStuff(copy.stuff);
    // Listeners are told after the flag, slot and totals agree and have been saved.
    _saveService->Announce("A listener of Game__StuffChanged",
                           [&] { _eventsService->Broadcast(KREvents::Game__StuffChanged); });
    _saveService->Announce("A listener of StuffEquipped", [&] { StuffEquipped.Raise(group); });
}

// The copy is taken by value because Equip passes the slot itself, which is cleared here before
// SaveStuff still needs the type.
void StuffInventory::Unequip(StuffCopy copy, bool force, bool withEvent) {
    const KRStuffsGroup group = GetStuffGroup(copy.stuff);
    // For an empty slot IsEquip is false and ends the check, so CanSlotBeEmpty is never asked
    // about an absent group.
    if (!IsEquip(copy) || !(force || CanSlotBeEmpty(group))) return;

    RecordOf(copy).IsEquip = false;
    RemoveFromTotals(copy);
    _inventorySlots.At(group) = {};
    SaveStuff(copy.stuff);
    if (withEvent)
        _saveService->Announce("A listener of Game__StuffChanged",
                               [&] { _eventsService->Broadcast(KREvents::Game__StuffChanged); });
}

float StuffInventory::GetEquippedParameterValue(const KRTag& parameterTag) const {
    const float total = _parameters.GetOr(parameterTag, 0);
    if (parameterTag != KRTags::Parameters__Damage) return total;
    // The multiplier is in per cent: damage 50 with a multiplier of 100 gives 50 * (1 + 1) = 100.
    return total * (1 + _parameters.GetOr(KRTags::Parameters__Damage_Multiplier, 0) / 100);
}

OrderedMap<KRStuffsGroup, ParameterLevels> StuffInventory::GetEquippedParameters() const {
    OrderedMap<KRStuffsGroup, ParameterLevels> equipped;
    for (const auto& [group, copy] : _inventorySlots) {
        // Slots whose gear has no parameters at its rarity are left out, so a missing key does not
        // prove an empty slot.
        if (!copy.Exists() || ParametersOf(copy).empty()) continue;
        equipped.Add(group, AtLevel(ParametersOf(copy), GetLevel(copy)));
    }
    return equipped;
}

void StuffInventory::AddToTotals(const StuffCopy& copy) {
    AddParameters(copy);
    for (const auto& ability : GetRarityAbilities(copy.stuff, GetRarity(copy))) {
        // These are plain pointers to abilities that the catalogue's lists own.
        if (ability) _abilities.push_back(ability.get());
    }
}

void StuffInventory::RemoveFromTotals(const StuffCopy& copy) {
    RemoveParameters(copy);
    for (const auto& ability : GetRarityAbilities(copy.stuff, GetRarity(copy))) RemoveFirst(_abilities, ability.get());
}

void StuffInventory::AddParameters(const StuffCopy& copy) {
    for (const auto& each : ParametersOf(copy)) _parameters[each->ParameterTag()] += each->Get(GetLevel(copy));
}

void StuffInventory::RemoveParameters(const StuffCopy& copy) {
    // Subtracts the value at the copy's present level, so that must be the level at which it was
    // added. Adding 30 at one level and removing 40 at the next would leave -10 behind; a level
    // change on equipped gear needs a removal before and an addition after.
    for (const auto& each : ParametersOf(copy)) _parameters[each->ParameterTag()] -= each->Get(GetLevel(copy));
}

}  // namespace game
