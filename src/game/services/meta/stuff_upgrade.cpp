/*
 * Prices and carries out level upgrades of gear, paid in cash and in blueprints of the gear's
 * group. The two database tables are merged at start into one table with a row for every level,
 * which all price checks then read. Stored levels start at 0, shown levels at 1, and a price is
 * filed under the shown level it leads to.
 */
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/ids/tags_groups.h"
#include "game/services/ads/ads_service.h"
#include "game/services/ads/skip_ads_service.h"
#include "game/services/core/event_bus.h"
#include "game/services/meta/stuff_service.h"

#include "game/services/core/save_service.h"
namespace game {
namespace {

/// `field` names the table of `database` in a fault.
int HighestLevel(const std::vector<LevelToCount>& prices, const KRDatabase& database, std::string_view field) {
    // The maximum of an empty range is undefined, so an empty table has to stop here.
    if (prices.empty()) Fail("{}: a price table of the gear database is empty", database.Place(field));
    return std::ranges::max(prices, {}, &LevelToCount::level).level;
}

// A level without a row keeps the price of the level before it. Rows for 1 at 10 and 4 at 25 give
// 10, 10, 10, 25.
int PriceAt(const std::vector<LevelToCount>& prices, int level, int previous) {
    const LevelToCount* row = FindBy(prices, &LevelToCount::level, level);
    return row ? row->count : previous;
}

}  // namespace

void KRStuffService::BuildPriceTable() {
    // The longer table sets the length; the shorter one carries its last price on to the end.
    const int top = std::max(HighestLevel(_database->levelToBlueprintCount, *_database, "levelToBlueprintCount"),
                             HighestLevel(_database->levelToCashCount, *_database, "levelToCashCount"));
    // Levels before a table's first row cost 0.
    LevelPrice price;
    for (int level = 1; level <= top; ++level) {
        price.blueprints = PriceAt(_database->levelToBlueprintCount, level, price.blueprints);
        price.cash = PriceAt(_database->levelToCashCount, level, price.cash);
        _levelToCurrencyCountMapping.Add(level, price);
    }
}

int KRStuffService::GetPriceForNextLevel(const KRTagsGroup& currencyTagsGroup, int currentLevel) const {
    // Takes the shown level, so 1 looks up the price filed under 2.
    const LevelPrice* price = _levelToCurrencyCountMapping.Find(currentLevel + 1);
    if (price && currencyTagsGroup == KRTagsGroups::Blueprints) return price->blueprints;
    if (price && currencyTagsGroup == KRTagsGroups::Items) return price->cash;
    return kNoPrice;
}

const KRStuffService::LevelPrice* KRStuffService::NextPriceOf(const StuffCopy& copy) const {
    const int shownLevel = GetLevel(copy) + 1;
    // A copy stored at level 0 is shown as 1 and pays the price filed under 2. Null past the end
    // of the table, which makes both Has...ForUpdate checks false.
    return _levelToCurrencyCountMapping.Find(shownLevel + 1);
}

bool KRStuffService::HasCashForUpdate(const StuffCopy& copy) const {
    const LevelPrice* price = NextPriceOf(copy);
    return price && _itemService->Get(KRTags::Items__Cash) >= price->cash;
}

bool KRStuffService::HasBlueprintsForUpdate(const StuffCopy& copy) const {
    const LevelPrice* price = NextPriceOf(copy);
    return price && _itemService->Get(BlueprintOf(copy)) >= price->blueprints;
}

bool KRStuffService::CanUpgrade(const StuffCopy& copy) const {
    return !IsMaxLevel(copy) && HasCashForUpdate(copy) && HasBlueprintsForUpdate(copy);
}

bool KRStuffService::CanUpgrade() const {
    return std::ranges::any_of(GetStuffGroups(), [this](const KRStuffsGroup& group) {
        const std::optional<StuffCopy> copy = GetEquippedStuff(group);
        // Blueprints are required outright, since an advertisement or a skip stands in only for
        // the cash.
        if (!copy || IsMaxLevel(*copy) || !HasBlueprintsForUpdate(*copy)) return false;
        return HasCashForUpdate(*copy) || _adsService->IsAdReady(AdType::Reward) || _skipAdsService->CanSkip();
    });
}

void KRStuffService::Upgrade(StuffCopy copy, bool isFree) {
    // Read while the copy still has its old level, as the lookup depends on it. The maximum level
    // is not tested here; that is part of the CanUpgrade check left to the caller.
    const LevelPrice* price = NextPriceOf(copy);
    // All that it takes is there before anything changes.
    if (!price || !HasBlueprintsForUpdate(copy) || (!isFree && !HasCashForUpdate(copy))) return;
    const auto saved = _saveService->OpenScope();  // The price with the level.
    if (!isFree) _itemService->Remove(KRTags::Items__Cash, price->cash);
    _itemService->Remove(BlueprintOf(copy), price->blueprints);

    // An empty slot gives an unset optional, which never equals the copy.
    const bool isWorn = GetEquippedStuff(GetStuffGroup(copy.stuff)) == copy;
    // Must come before the level rises, so that what is taken off is what was added. A copy going
    // from level 2 to 3 leaves with its level 2 values and returns with those of level 3.
    if (isWorn) RemoveParameters(copy);
    ++RecordOf(copy).Level;
    SaveStuff(copy.stuff);
    if (isWorn) AddParameters(copy);

    // Raised once the level is saved and the parameters are back, so listeners read the new state.
    _saveService->Announce("A listener of StuffUpgraded", [&] { StuffUpgraded.Raise(copy); });
    _saveService->Announce("A listener of Game__StuffUpgraded",
                           [&] { _eventsService->Broadcast(KREvents::Game__StuffUpgraded); });
    EventBus::RaiseEvent(&IStuffUpgradeHandler::HandleStuffUpgrade, copy.stuff);
}

}  // namespace game
