#pragma once

#include <optional>

#include "game/model/gear/stuff_copy.h"
#include "game/model/gear/stuff_runtime_data.h"
#include "game/model/parameters/parameter_levels.h"
#include "game/services/core/saved.h"
#include "game/services/meta/stuff_catalogue.h"
#include "korvane/events/events_service.h"

namespace game {

/// The player's copies of gear and what is worn of them: the second layer of KRStuffService. Every change is saved at
/// once. What is asked of or done to a copy that is not owned throws, unless it says otherwise.
class StuffInventory : public StuffCatalogue {
public:
    static constexpr std::string_view kRuntimeContainerKey = "StuffRuntimeContainer";
    /// With a type's id after it, the key of that type's copies.
    static constexpr std::string_view kStuffKey = "STUFF/_";

    Signal<KRStuffsGroup> StuffEquipped;
    Signal<StuffCopy> StuffSelected;

    // Copies.

    /// Raises nothing: screens read the lists when they open. Throws for an unknown type.
    StuffCopy AddStuff(KRStuff stuff, Rarity rarity);
    /// Of that group; of all when it is not set.
    std::vector<StuffCopy> GetAvailableStuff(const KRStuffsGroup& group = {}) const;

    /// Null when it is not owned. Valid until a copy is added or merged.
    const StuffRuntimeContainer* GetStuffRuntimeContainer(const StuffCopy& copy) const;
    bool HasStuff(const StuffCopy& copy) const { return GetStuffRuntimeContainer(copy) != nullptr; }
    bool HasStuff(Rarity rarity) const;

    Rarity GetRarity(const StuffCopy& copy) const { return RecordOf(copy).Rarity; }
    /// From 0.
    int GetLevel(const StuffCopy& copy) const { return RecordOf(copy).Level; }
    /// The number of its levels; 0 when its rarity has no parameters.
    int GetMaxLevel(const StuffCopy& copy) const;
    bool IsNew(const StuffCopy& copy) const { return RecordOf(copy).IsNew; }
    void SetNew(const StuffCopy& copy, bool state);

    using StuffCatalogue::GetParameterValue;
    using StuffCatalogue::GetParameterView;
    float GetParameterValue(const StuffCopy& copy, const KRTag& parameterTag, int level) const;
    std::string GetParameterView(const StuffCopy& copy, const KRTag& parameterTag, int level) const;

    void SelectItem(StuffCopy copy) { StuffSelected.Raise(copy); }

    // Slots.

    /// False when it is not owned.
    bool IsEquip(const StuffCopy& copy) const;
    /// Nothing for an empty slot or an unknown group.
    std::optional<StuffCopy> GetEquippedStuff(const KRStuffsGroup& group) const;
    void Equip(StuffCopy copy);
    /// Does nothing to a copy that is not worn, nor, without `force`, in a slot that cannot be empty.
    void Unequip(StuffCopy copy, bool force, bool withEvent);

    /// The total of what is worn. Damage includes the damage multiplier.
    float GetEquippedParameterValue(const KRTag& parameterTag) const;
    /// For each slot that gives any, in the groups' order.
    OrderedMap<KRStuffsGroup, ParameterLevels> GetEquippedParameters() const;
    const std::vector<const IAbility*>& GetEquippedStuffAbilities() const { return _abilities; }

protected:
    /// Of one type, by index, in the order in which they came.
    using Copies = OrderedMap<int, StuffRuntimeContainer>;

    void Init() override;

    const StuffRuntimeContainer& RecordOf(const StuffCopy& copy) const;
    StuffRuntimeContainer& RecordOf(const StuffCopy& copy);
    void SaveStuff(const KRStuff& stuff);
    void SaveRuntimeData() { _runtimeData.Save(); }

    // A worn copy leaves the totals before its level or rarity changes, and joins them again after.
    void AddToTotals(const StuffCopy& copy);
    void RemoveFromTotals(const StuffCopy& copy);
    void AddParameters(const StuffCopy& copy);
    void RemoveParameters(const StuffCopy& copy);

    KRInject<ISaveService> _saveService{*this};
    KRInject<IKREventsService> _eventsService{*this};

    /// Only the types that have had copies since the start.
    OrderedMap<KRStuff, Saved<Copies>> _stuffToRuntimeContainerMapping;
    Saved<StuffRuntimeData> _runtimeData{std::string(kRuntimeContainerKey)};

private:
    void LoadCopies(const KRStuff& stuff);
    Saved<Copies>& Follow(const KRStuff& stuff, Saved<Copies> copies);
    /// After the copies were read again: what is worn, and the totals, as the store has them.
    void Recount();
    void GiveStarterStuffs();
    void FillRequiredSlot(const KRStuffsGroup& group);
    const Parameters& ParametersOf(const StuffCopy& copy) const;

    OrderedMap<KRStuffsGroup, StuffCopy> _inventorySlots;
    OrderedMap<KRTag, float> _parameters;
    std::vector<const IAbility*> _abilities;
};

}  // namespace game
