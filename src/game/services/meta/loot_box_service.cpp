/*
 * Keeps a saved record for each kind of loot box: how many are owned, how many were opened and how
 * far the guarantee has counted down. Buying and adding raise the count; opening draws a piece,
 * gives it to the stuff service and takes one box away. Init pairs each record with its database
 * entry, and the other methods look kinds up by tag. Changes that belong together are made within
 * one save scope.
 */
#include "game/services/meta/loot_box_service.h"

#include "game/ids/tags.h"
#include "game/services/analytics/general_events.h"
#include "game/services/core/event_bus.h"
#include "game/services/core/random_service.h"
#include "game/services/core/save_service.h"
#include "game/services/core/tech_service.h"
#include "game/services/level/item_service.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/stuff_service.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/core/debug.h"

namespace game {
namespace {

float TotalWeight(const LootBoxData& box) {
    float total = 0;
    for (const RarityData& entry : box.rarityData) total += entry.dropWeight;
    return total;
}

Rarity DrawRarity(const LootBoxData& box) {
    if (box.rarityData.empty()) Fail("No rarity weights defined for this loot box type");
    // With weights 70, 25 and 5 and a random 0.8, drawn is 80; the running sum goes 70, then 95,
    // so the second entry is picked. An entry's share of the total is therefore its chance.
    const float drawn = TotalWeight(box) * RandomService::GetFloat();
    float reached = 0;
    for (const RarityData& entry : box.rarityData) {
        reached += entry.dropWeight;
        if (reached >= drawn) return entry.rarity;
    }
    Fail("Random selection failed");
}

/// Only the guaranteed rarity itself restarts the countdown, and at its end it replaces even a better one.
Rarity ApplyGuarantee(Rarity drawn, const LootBoxGuaranteeData& guarantee, int& openingsLeft) {
    // The decrement comes first, so each draw counts, whatever its result. With a needCount of 3
    // the counter goes 3, 2, 1, and the third draw brings it to 0 and is forced. Drawing the
    // guaranteed rarity sooner sets it back to 3 as well.
    if (--openingsLeft > 0 && drawn != guarantee.rarity) return drawn;
    openingsLeft = guarantee.needCount;
    return guarantee.rarity;
}

}  // namespace

LootBoxService::LootBoxService()
    : _database(*this),
      _stuffService(*this),
      _levelService(*this),
      _saveService(*this),
      _analyticsService(*this),
      _techService(*this),
      _itemService(*this) {}

void LootBoxService::Init() {
    for (const LootBoxData& box : _database->lootBoxData) {
        // The kind points into the database's list, which must therefore not be reallocated while
        // the service is in use.
        Kind& kind = _kinds.Add(box.lootBoxTag, {&box, Saved<LootBoxDataContainer>(std::string(box.lootBoxTag.Id()))});
        kind.record.Load(*_saveService, LootBoxDataContainer(box.lootBoxGuaranteeData.needCount));
    }
}

int LootBoxService::GetLootBoxCount(const KRTag& lootBoxTag) const {
    const Kind* kind = _kinds.Find(lootBoxTag);
    return kind ? kind->record->Count : 0;
}

const LootBoxData* LootBoxService::GetLootBoxData(const KRTag& lootBoxTag) const {
    const Kind* kind = _kinds.Find(lootBoxTag);
    return kind ? kind->data : nullptr;
}

void LootBoxService::AddLootBox(const KRTag& lootBoxTag, int count) {
    if (!_kinds.Contains(lootBoxTag)) Fail("'{}' is not a loot box", lootBoxTag);
    ChangeCount(_kinds.At(lootBoxTag), count);
    _saveService->Announce("A listener of LootBoxAdded", [&] { LootBoxAdded.Raise(lootBoxTag); });
}

void LootBoxService::RemoveLootBox(const KRTag& lootBoxTag, int count) {
    if (Kind* kind = _kinds.Find(lootBoxTag)) ChangeCount(*kind, -count);
}

void LootBoxService::ChangeCount(Kind& kind, int amount) {
    kind.record.Change([amount](LootBoxDataContainer& record) { record.Count += amount; });
}

void LootBoxService::OpenLootBox(KRTag lootBoxTag) {
    // A tag that is no box counts as 0 and ends here, so the lookup below finds its kind.
    if (GetLootBoxCount(lootBoxTag) <= 0) return;
    const auto saved = _saveService->OpenScope();  // The piece and the spent box, or neither.
    Kind& kind = _kinds.At(lootBoxTag);
    // Drawn before Opened goes up, because the tutorial entries are matched against the number of
    // boxes opened so far: the first box looks for queueIndex 0.
    _openedLootBoxData = DrawContents(kind);
    ++kind.record.Edit().Opened;
    kind.record.Save();  // with the guarantee that the draw counted down
    _stuffService->AddStuff(_openedLootBoxData.stuff, _openedLootBoxData.rarity);
    RemoveLootBox(lootBoxTag, 1);

    ReportOpening(lootBoxTag);
    // Set before the event and the signal, so that their listeners can already read the tag and
    // contents of this opening.
    _lastOpenedLootBox = lootBoxTag;
    EventBus::RaiseEvent(&ILootBoxOpenHandler::HandleLootBoxOpen, lootBoxTag);
    _saveService->Announce("A listener of LootBoxOpened", [&] { LootBoxOpened.Raise(lootBoxTag); });
}

bool LootBoxService::BuyLootBox(const KRTag& lootBoxTag) {
    // An unknown tag throws here, before the wallet is touched.
    const ItemData& price = GetLootBoxPrice(lootBoxTag);
    if (_itemService->Get(price.ItemTag) < price.Value) return false;
    const auto saved = _saveService->OpenScope();  // The price with the box.
    _itemService->Remove(price.ItemTag, price.Value);
    AddLootBox(lootBoxTag, 1);
    return true;
}

StuffPiece LootBoxService::DrawContents(Kind& kind) {
    const LootBoxData& box = *kind.data;
    if (box.lootBoxTag == KRTags::LootBox__Game) {
        const auto* fixed =
            FindBy(_database->tutorialLootBoxData, &TutorialLootBoxData::queueIndex, kind.record->Opened);
        // A fixed tutorial piece skips the random draw, and with it the guarantee's countdown.
        if (fixed) return fixed->lootBoxStuffData;
    }
    const KRStuff stuff = _stuffService->GetRandomStuffType();
    return {stuff, ApplyGuarantee(DrawRarity(box), box.lootBoxGuaranteeData, kind.record.Edit().CurrentGuaranteeCount)};
}

void LootBoxService::ReportOpening(const KRTag& lootBoxTag) {
    _analyticsService->SendCustomAnalyticsEvent(LootBoxOpenAnalyticsEvent(
        _levelService->GetSelectedLevelIndex(), _techService->GetGameTime(), lootBoxTag.Name(), 0, "none"));
}

int LootBoxService::GetLootBoxCount() const {
    int total = 0;
    for (const auto& [tag, kind] : _kinds) total += kind.record->Count;
    return total;
}

KRTag LootBoxService::GetHighestLootBox() const {
    for (const auto& [tag, kind] : _kinds) {
        if (kind.record->Count > 0) return tag;
    }
    return {};
}

const LootBoxGuaranteeData& LootBoxService::GetLootBoxGuaranteeData(const KRTag& lootBoxTag) const {
    return _kinds.At(lootBoxTag).data->lootBoxGuaranteeData;
}

int LootBoxService::GetLootBoxGuaranteeValue(const KRTag& lootBoxTag) const {
    return _kinds.At(lootBoxTag).record->CurrentGuaranteeCount;
}

Rarity LootBoxService::GetLootBoxRarity(const KRTag& lootBoxTag) const {
    KRDebug::Log("{0}", lootBoxTag);
    return _kinds.At(lootBoxTag).data->lootBoxRarity;
}

float LootBoxService::GetRarityChanceInLootBox(const KRTag& lootBoxTag, Rarity rarity) const {
    const LootBoxData* box = GetLootBoxData(lootBoxTag);
    const RarityData* entry = box ? FindBy(box->rarityData, &RarityData::rarity, rarity) : nullptr;
    // Weight 5 out of 70 + 25 + 5 gives 0.05. An unknown tag, a rarity that the box lacks or a
    // total of 0 gives 0.
    return entry && TotalWeight(*box) != 0 ? entry->dropWeight / TotalWeight(*box) : 0;
}

}  // namespace game
