/*
 * Builds an index of the bonus gear from the database, with an empty slot for each group, and
 * lends out the parameters of whatever fills a slot. Equip and UnequipAll change the slots before
 * they broadcast, so listeners already see the new gear.
 */
#include "game/services/meta/bonus_stuff_service.h"

#include "game/ids/events.h"

namespace game {
namespace {

const Parameters& LastParameters(const StuffData& data) {
    // Static, because Init keeps the address of what is returned, and that of a local would
    // dangle.
    static const Parameters kNone;
    return data.upgradeData.empty() ? kNone : data.upgradeData.back().parameters;
}

}  // namespace

void KRBonusStuffService::Init() {
    for (const KRBonusStuffGroupContainer& entry : _database->groups) {
        // The slot has to exist before Equip, which looks it up with At.
        _inventorySlots.Add(entry.group, {});
        for (const KRStuffContainer& container : entry.stuffs) {
            const KRStuff stuff(container.Id(), entry.Name() + '/' + container.Name());
            _stuffs.Add(stuff, {entry.group, &LastParameters(container.stuffData)});
        }
    }
    _isInitialized = true;
}

void KRBonusStuffService::Equip(const KRStuff& stuff) {
    if (!stuff.IsSet()) return;
    if (!_stuffs.Contains(stuff)) Fail("'{}' is not bonus gear", stuff);
    _inventorySlots.At(GetStuffGroup(stuff)) = stuff;
    _eventsService->Broadcast(KREvents::Game__BonusStuffChanged);
}

void KRBonusStuffService::UnequipAll() {
    for (auto& [group, stuff] : _inventorySlots) stuff = {};
    _eventsService->Broadcast(KREvents::Game__BonusStuffChanged);
}

ParameterLevels KRBonusStuffService::GetEquippedParameters(const KRStuffsGroup& group,
                                                           ParameterLevels parameters) const {
    // An empty slot finds no parameters, so the caller's own come back.
    const Parameters* bonus = GetStuffUpgradeParameters(GetEquipped(group));
    return bonus ? AtLevel(*bonus, 0) : std::move(parameters);
}

const Parameters* KRBonusStuffService::GetStuffUpgradeParameters(const KRStuff& stuff) const {
    return _stuffs.GetOr(stuff, {}).parameters;
}

}  // namespace game
