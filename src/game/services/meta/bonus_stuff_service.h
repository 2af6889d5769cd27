#pragma once

#include "game/model/gear/bonus_stuff_database.h"
#include "game/model/parameters/parameter_levels.h"
#include "korvane/events/events_service.h"

namespace game {

/// Gear that stands in for the player's own until the level ends. It has no level or rarity, and is never saved.
class KRBonusStuffService final : public IKRService, public IKRInitializable {
public:
    bool IsInitialized() const override { return _isInitialized; }

    bool IsEquipped(const KRStuffsGroup& group) const { return GetEquipped(group).IsSet(); }
    /// Absent when the group has none.
    KRStuff GetEquipped(const KRStuffsGroup& group) const { return _inventorySlots.GetOr(group, {}); }

    /// Does nothing for an identifier that is not set, and throws for ordinary gear.
    void Equip(const KRStuff& stuff);
    void UnequipAll();

    /// Those of the group's bonus gear, at level 0, or else the given ones.
    ParameterLevels GetEquippedParameters(const KRStuffsGroup& group, ParameterLevels parameters) const;

    // Null and absent for what is not bonus gear.
    const Parameters* GetStuffUpgradeParameters(const KRStuff& stuff) const;
    KRStuffsGroup GetStuffGroup(const KRStuff& stuff) const { return _stuffs.GetOr(stuff, {}).group; }

private:
    struct BonusStuff {
        KRStuffsGroup group;
        const Parameters* parameters = nullptr;
    };

    void Init() override;

    KRInject<KRBonusStuffDatabase> _database{*this};
    KRInject<IKREventsService> _eventsService{*this};
    OrderedMap<KRStuff, BonusStuff> _stuffs;
    OrderedMap<KRStuffsGroup, KRStuff> _inventorySlots;
    bool _isInitialized = false;
};

}  // namespace game
