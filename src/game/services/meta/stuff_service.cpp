/*
 * Starts the gear service and gives the sorted lists that screens show. The sort method is stored
 * by name, and both lists and the title read it back through GetSortMethod, so one setting drives
 * them all.
 */
#include "game/services/meta/stuff_service.h"

#include "game/services/ads/ads_service.h"
#include "game/services/ads/skip_ads_service.h"
#include "game/services/meta/drop_chance_service.h"
#include "game/services/meta/stuff_comparers.h"

namespace game {
namespace {

std::vector<StuffCopy> Sorted(const KRStuffService& gear, const KRStuffsGroup& group, StuffComparer comesBefore) {
    std::vector<StuffCopy> copies = gear.GetAvailableStuff(group);
    // Stable, so copies that compare equal keep the order of GetAvailableStuff. The service is
    // bound by reference because bind_front would otherwise copy it.
    std::ranges::stable_sort(copies, std::bind_front(comesBefore, std::cref(gear)));
    return copies;
}

}  // namespace

KRStuffService::KRStuffService() : _dropChanceService(*this), _adsService(*this), _skipAdsService(*this) {
    // The slot array has no initial value of its own, so it must be filled before anything asks
    // about the merge.
    ResetMerge();
}

void KRStuffService::Init() {
    StuffInventory::Init();
    LoadSortMethod();
    BuildPriceTable();
    WatchBlueprints();
}

std::vector<StuffCopy> KRStuffService::GetAvailableStuffForInventory(const KRStuffsGroup& group) const {
    return Sorted(*this, group, GetSortMethod() == SortMethod::ByType ? StuffComparerByType : StuffComparerByRarity);
}

std::vector<StuffCopy> KRStuffService::GetAvailableStuffForMerge(const KRStuffsGroup& group) const {
    return Sorted(*this, group,
                  GetSortMethod() == SortMethod::ByType ? StuffMergeComparerByType : StuffMergeComparerByRarity);
}

void KRStuffService::LoadSortMethod() {
    _sortMethod.Load(*_saveService);
    const std::optional<SortMethod> saved = ParseEnum<SortMethod>(*_sortMethod);
    if (!saved) _saveService->Reject(kSortMethodKey, "it names no way of sorting");
    // Anything but ByRarity becomes ByType, including ByLevel, which parses but which
    // SetSortMethod refuses. This also writes the name back and raises StuffSortMethodChanged
    // during start-up.
    SetSortMethod(saved == SortMethod::ByRarity ? SortMethod::ByRarity : SortMethod::ByType);
}

void KRStuffService::SetSortMethod(SortMethod method) {
    // Checked before the store is touched, so a refused method leaves the old one in place.
    if (method != SortMethod::ByType && method != SortMethod::ByRarity) {
        Fail("Gear cannot be sorted {}", EnumName(method));
    }
    _sortMethod.Set(std::string(EnumName(method)));
    StuffSortMethodChanged.Raise();
}

SortMethod KRStuffService::GetSortMethod() const {
    return *_sortMethod == EnumName(SortMethod::ByRarity) ? SortMethod::ByRarity : SortMethod::ByType;
}

void KRStuffService::SortMethodChange() {
    SetSortMethod(GetSortMethod() == SortMethod::ByType ? SortMethod::ByRarity : SortMethod::ByType);
}

std::string KRStuffService::GetSortMethodTitle() const {
    return TextOf(GetSortMethod() == SortMethod::ByType ? _database->slotSortKey : _database->qualitySortKey);
}

}  // namespace game
