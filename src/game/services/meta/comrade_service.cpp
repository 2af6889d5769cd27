/*
 * Builds a roster from the database, pairing each comrade's fixed data with a saved record, and
 * keeps the decks, the sort order and the screen's selection beside it. Init enlists the comrades
 * first, because mending the decks asks the roster who is unlocked. Changes to a record or a deck
 * go through Edit, are saved, and only then are announced to listeners. DataOf and RecordOf insist
 * on a comrade of the roster, while GetData and GetRuntimeData give null for others, which the
 * lenient queries build on.
 */
#include "game/services/meta/comrade_service.h"

#include <algorithm>

#include "engine/core/list.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/services/ads/ads_service.h"
#include "game/services/ads/skip_ads_service.h"
#include "game/services/analytics/general_events.h"
#include "game/services/core/event_bus.h"
#include "game/services/core/tech_service.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/comrade_order.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/events/events_service.h"
#include "korvane/localization/localization_service.h"

namespace game {
namespace {

// Besides these, each comrade's record is saved under its GUID.
constexpr std::string_view kCurrentDeckKey = "CURRENT_SQUAD";
// Has to equal the key that _sortMethod is declared with, since a bad value is rejected under this
// one.
constexpr std::string_view kSortMethodKey = "ComradeSortMethod";

}  // namespace

KRComradeService::KRComradeService()
    : _container(*this),
      _database(*this),
      _saveService(*this),
      _itemService(*this),
      _localizationService(*this),
      _eventsService(*this),
      _adsService(*this),
      _skipAdsService(*this),
      _analyticsService(*this),
      _levelService(*this),
      _techService(*this) {}

void KRComradeService::Init() {
    for (const KRComradeContainer& entry : _database->comrades) Enlist(entry);
    LoadDecks();
    // With this check, a level that has a price in cash also has an entry for cards: 10 entries of
    // cash need at least 10 of cards.
    if (_database->levelToCardsCount.size() < _database->levelToCashCount.size()) {
        Fail("{}: the comrades' table of cards is shorter than that of cash", _database->Place("levelToCardsCount"));
    }
    // Writes the loaded choice back, so that an unusable saved name is replaced by a valid one. It
    // also raises ComradeSortMethodChanged, before IsInitialized turns true.
    SetSortMethod(LoadSortMethod());
    _isInitialized = true;
}

void KRComradeService::Enlist(const KRComradeContainer& entry) {
    const KRComrade comrade = KRComrade::FromContainer(entry);
    const KRComradeData& data = entry.comradeData;
    if (data.ability) data.ability->Init(*_container);
    // The comrade has to be in the roster before the check below, because GetParameter finds its
    // parameters through it.
    _roster.Add(comrade, {&data, Saved<ComradeRuntimeDataContainer>(std::string(comrade.Id()))})
        .record.Load(*_saveService);
    for (const auto& parameter : data.upgrades) {
        const KRTag tag = parameter->ParameterTag();
        // GetParameter returns the first match, so a repeated tag shows as a different pointer: if
        // entries 0 and 2 share a tag, the search for entry 2 finds entry 0.
        if (GetParameter(comrade, tag) == parameter.get()) continue;
        Fail("{}: the comrade '{}' repeats '{}'", _database->Place("comradeData.upgrades", comrade.Id()), comrade, tag);
    }
    if (data.canUnlockOnLevel.IsSet()) _unlockedByLevel.Add(data.canUnlockOnLevel, comrade);
}

void KRComradeService::LoadDecks() {
    _squadDecks.Load(*_saveService);
    // A restored save replaces the decks, so it needs the same mending as a loaded one.
    _squadDecks.OnRestored([this] { MendDecks(); });
    MendDecks();
}

void KRComradeService::MendDecks() {
    std::vector<Deck>& decks = _squadDecks.Edit();
    // Only the first deck is looked at. If it is missing or has no slots, all decks give way to a
    // single one with four absent comrades.
    if (decks.empty() || decks.front().empty()) decks.assign(1, Deck(kSlotsInDeck));
    const int savedDeck = _saveService->Load(kCurrentDeckKey, 0);
    // The saved number may point past the decks, above all after they were reset: with one deck, a
    // saved 2 becomes 0.
    _currentSquadDeck = HasIndex(decks, savedDeck) ? savedDeck : 0;
    TakeOutLocked();  // Saved with the next change of the deck.
}

SortMethod KRComradeService::LoadSortMethod() {
    _sortMethod.Load(*_saveService);
    const auto saved = ParseEnum<SortMethod>(*_sortMethod);
    if (!saved) _saveService->Reject(kSortMethodKey, "it names no way of sorting");
    // An empty result equals no method, so an unreadable name falls to ByRarity, as does a
    // readable one that comrades cannot be sorted by.
    return saved == SortMethod::ByLevel ? SortMethod::ByLevel : SortMethod::ByRarity;
}

SortMethod KRComradeService::GetSortMethod() const {
    // Compares names without parsing, so anything but the name of ByLevel counts as ByRarity.
    return *_sortMethod == EnumName(SortMethod::ByLevel) ? SortMethod::ByLevel : SortMethod::ByRarity;
}

// The roster

std::vector<KRComrade> KRComradeService::GetComrades(Rarity rarity) const {
    std::vector<KRComrade> comrades = GetComrades();
    std::erase_if(comrades, [&](const KRComrade& comrade) { return GetRarity(comrade) != rarity; });
    // The test for Common ends the recursion; when there are no common comrades either, the result
    // is empty.
    return comrades.empty() && rarity != Rarity::Common ? GetComrades(Rarity::Common) : comrades;
}

std::vector<KRComrade> KRComradeService::GetUnlockComrades(bool includeEquip) const {
    std::vector<KRComrade> comrades = SortedComrades(true);
    if (!includeEquip) std::erase_if(comrades, [this](const KRComrade& comrade) { return IsEquip(comrade); });
    return comrades;
}

std::vector<KRComrade> KRComradeService::GetLockComrades() const { return SortedComrades(false); }

std::vector<KRComrade> KRComradeService::SortedComrades(bool isUnlocked) const {
    std::vector<KRComrade> comrades = GetComrades();
    std::erase_if(comrades, [&](const KRComrade& comrade) { return IsUnlock(comrade) != isUnlocked; });
    // std::ranges::sort does not keep the order of equals, but both comparers end with the roster
    // index, so the result is the same each time.
    if (GetSortMethod() == SortMethod::ByLevel) {
        std::ranges::sort(comrades, ComradeComparerByLevel{*this});
    } else {
        std::ranges::sort(comrades, ComradeComparerByRarity{*this});
    }
    return comrades;
}

int KRComradeService::GetComradeIndex(const KRComrade& comrade) const { return IndexOf(GetComrades(), comrade); }

const KRComradeData* KRComradeService::GetData(const KRComrade& comrade) const {
    return _roster.Contains(comrade) ? &DataOf(comrade) : nullptr;
}

const ComradeRuntimeDataContainer* KRComradeService::GetRuntimeData(const KRComrade& comrade) const {
    return _roster.Contains(comrade) ? &RecordOf(comrade) : nullptr;
}

std::string KRComradeService::GetName(const KRComrade& comrade) const {
    return _localizationService->GetTextByKey(DataOf(comrade).nameKey);
}

std::string KRComradeService::GetDescription(const KRComrade& comrade) const {
    return _localizationService->GetTextByKey(DataOf(comrade).descriptionKey);
}

void KRComradeService::Unlock(KRComrade comrade) {
    // Sets the flag and reads its former value in one step; a comrade unlocked before is neither
    // saved nor announced again.
    if (std::exchange(_roster.At(comrade).record.Edit().IsUnlock, true)) return;
    SaveRecord(comrade);
    _saveService->Announce("A listener of ComradeUnlocked", [&] { ComradeUnlocked.Raise(comrade); });
}

void KRComradeService::AddCards(const KRComrade& comrade, int count) {
    // Raises none of this class's signals, unlike Unlock.
    _roster.At(comrade).record.Edit().Cards += count;
    SaveRecord(comrade);
}

void KRComradeService::SaveRecord(const KRComrade& comrade) { _roster.At(comrade).record.Save(); }

bool KRComradeService::CheckComradeEquipAfterUnlockOnLevel(const KRLevel& level) const {
    // A level that unlocks nobody gives an absent comrade, whose data is null, and so the answer
    // is false.
    const KRComradeData* data = GetData(GetUnlockComradeOnLevel(level));
    return data && data->equippedAfterUnlock;
}

// Parameters and the ability

const IParameter* KRComradeService::GetParameter(const KRComrade& comrade, const KRTag& parameterTag) const {
    // The first match is the only one, since Enlist refuses a comrade with a repeated tag.
    for (const IParameter* parameter : GetParameters(comrade)) {
        if (parameter->ParameterTag() == parameterTag) return parameter;
    }
    return nullptr;
}

const IParameter& KRComradeService::RequireParameter(const KRComrade& comrade, const KRTag& parameterTag) const {
    const IParameter* parameter = GetParameter(comrade, parameterTag);
    // Also reached for a comrade outside the roster, because GetParameter gives null there too.
    if (!parameter) Fail("The comrade '{}' has no parameter '{}'", comrade, parameterTag);
    return *parameter;
}

std::vector<const IParameter*> KRComradeService::GetParameters(const KRComrade& comrade) const {
    std::vector<const IParameter*> parameters;
    if (const KRComradeData* data = GetData(comrade)) {
        // The pointers are borrowed from the database entry, so callers must not delete them.
        for (const auto& parameter : data->upgrades) parameters.push_back(parameter.get());
    }
    return parameters;
}

std::vector<KRTag> KRComradeService::GetParametersTag(const KRComrade& comrade) const {
    std::vector<KRTag> tags;
    for (const IParameter* parameter : GetParameters(comrade)) tags.push_back(parameter->ParameterTag());
    return tags;
}

float KRComradeService::GetCurrentParameterValue(const KRComrade& comrade, const KRTag& parameterTag) const {
    return RequireParameter(comrade, parameterTag).Get(GetLevel(comrade));
}

std::string KRComradeService::GetParameterView(const KRComrade& comrade, const KRTag& parameterTag,
                                               int parameterLevel) const {
    const IParameter* parameter = GetParameter(comrade, parameterTag);
    // The level is the caller's and not the comrade's own, so a level not yet reached can be
    // shown.
    return parameter ? parameter->GetParameterView(parameterLevel) : "0";
}

const IAbility* KRComradeService::GetAbility(const KRComrade& comrade) const {
    const KRComradeData* data = GetData(comrade);
    return data ? data->ability.get() : nullptr;
}

std::string KRComradeService::GetAbilityTitle(const KRComrade& comrade) const {
    const IAbility* ability = GetAbility(comrade);
    return ability ? ability->GetTitle() : "";
}

std::string KRComradeService::GetAbilityDescription(const KRComrade& comrade) const {
    const IAbility* ability = GetAbility(comrade);
    return ability ? ability->GetDescription() : "";
}

// Levels

int KRComradeService::GetMaxLevel(const KRComrade& comrade) const {
    // The health parameter stands for all the others: its number of levels limits the comrade, and
    // a comrade without health throws. With 10 levels, the last upgrade leads from 8 to 9.
    return RequireParameter(comrade, KRTags::Parameters__Health).GetMaxLevel();
}

int KRComradeService::GetUpgradeCost(int level) const {
    const std::vector<LevelToCount>& costs = _database->levelToCashCount;
    // The table is read by position, with the level being left as the index.
    return HasIndex(costs, level) ? At(costs, level).count : 0;
}

bool KRComradeService::CanUpgrade(const KRComrade& comrade) const {
    // One way to pay is enough, and the ads are asked about only when the cash falls short.
    return _itemService->Get(KRTags::Items__Cash) >= GetUpgradeCost(GetLevel(comrade)) ||
           _adsService->IsAdReady(AdType::Reward) || _skipAdsService->CanSkip();
}

void KRComradeService::Upgrade(KRComrade comrade, bool isFree) {
    if (!ExistUpgrade(comrade)) return;
    // Read before the level rises: a comrade at level 2 pays entry 2 and then stands at level 3.
    const int cost = GetUpgradeCost(GetLevel(comrade));
    if (!isFree && _itemService->Get(KRTags::Items__Cash) < cost) return;
    // Stays open until the method returns, so the listeners below still run inside it.
    const auto saved = _saveService->OpenScope();  // The price with the level.
    // A free upgrade skips both the check of the cash above and the charge here, but not the limit
    // on levels.
    if (!isFree) _itemService->Remove(KRTags::Items__Cash, cost);
    ++_roster.At(comrade).record.Edit().Level;
    SaveRecord(comrade);
    _saveService->Announce("A listener of ComradeUpgraded", [&] { ComradeUpgraded.Raise(); });
    EventBus::RaiseEvent(&IComradeUpgradeHandler::HandleComradeUpgrade);
}

// The deck

std::vector<KRComrade> KRComradeService::GetCurrentSquad(bool ignoreNull) const {
    // A copy, so dropping the empty slots leaves the deck itself alone. Positions then stop being
    // slot numbers: with slots A, empty, B, empty, B moves from 2 to 1.
    Deck squad = At(*_squadDecks, _currentSquadDeck);
    if (ignoreNull) std::erase(squad, KRComrade());
    return squad;
}

int KRComradeService::GetCountInCurrentSquad() const { return Count(GetCurrentSquad(true)); }

KRComrade KRComradeService::GetComradeInSlot(int slotId) const {
    return At(At(*_squadDecks, _currentSquadDeck), slotId);
}

bool KRComradeService::IsEquip(const KRComrade& comrade, int& slotId) const {
    // Written in either case, so slotId holds kNoSlot after a false result and not the caller's
    // old value.
    slotId = GetComradeSlot(comrade, _currentSquadDeck);
    return slotId != kNoSlot;
}

bool KRComradeService::HasFreeSlot(int squadDeckId, int& slotId) const {
    // A free slot holds an absent comrade, so looking for one gives the first free slot.
    slotId = IndexOf(At(*_squadDecks, squadDeckId), KRComrade());
    return slotId != kNoSlot;
}

int KRComradeService::GetComradeSlot(const KRComrade& targetComrade, int squadDeckId) const {
    // Without this test an absent comrade would match the first empty slot and count as equipped.
    return targetComrade.IsAbsent() ? kNoSlot : IndexOf(At(*_squadDecks, squadDeckId), targetComrade);
}

void KRComradeService::Equip(KRComrade comrade, int slotId) {
    // Read before any change, so that a comrade outside the roster throws while the deck is still
    // whole.
    const int level = GetLevel(comrade);
    static_cast<void>(At(At(*_squadDecks, _currentSquadDeck), slotId));  // A slot that is not there changes nothing.
    // A move is announced twice: from slot 0 to 2, slot 0 is first cleared, saved and announced,
    // and only then is slot 2 filled. Listeners to the first round find the comrade in no slot.
    // Equipping into the slot already held takes the same path.
    if (int formerSlot = kNoSlot; IsEquip(comrade, formerSlot)) Unequip(formerSlot);
    At(At(_squadDecks.Edit(), _currentSquadDeck), slotId) = comrade;
    _analyticsService->SendCustomAnalyticsEvent(EquipComradeAnalyticsEvent(
        _levelService->GetSelectedLevelIndex(), _techService->GetGameTime(), comrade.Name(), level));
    SaveDecksAndRaise(ComradeEquipped, comrade);
}

void KRComradeService::Unequip(int slotId) {
    At(At(_squadDecks.Edit(), _currentSquadDeck), slotId) = {};
    SaveDecksAndRaise(ComradeUnequipped, {});
}

void KRComradeService::DismissLockedComrades() {
    // Saves and announces nothing when no comrade had to leave.
    if (TakeOutLocked()) SaveDecksAndRaise(ComradeUnequipped, {});
}

bool KRComradeService::TakeOutLocked() {
    bool isChanged = false;
    // Goes through all the decks and not just the current one, and leaves saving to the caller.
    for (Deck& deck : _squadDecks.Edit()) {
        for (KRComrade& slot : deck) {
            // The order matters: IsUnlock throws outside the roster, so empty slots and comrades
            // that the roster does not know are passed over first and stay as they are.
            if (!slot.IsSet() || !_roster.Contains(slot) || IsUnlock(slot)) continue;
            // Emptied in place and not erased, so the other comrades keep their slot numbers.
            slot = {};
            isChanged = true;
        }
    }
    return isChanged;
}

void KRComradeService::SaveDecksAndRaise(const Signal<KRComrade>& change, const KRComrade& comrade) {
    // Comes first, so that a listener who reacts to the change finds it already saved.
    _squadDecks.Save();
    _saveService->Announce("A listener of the squad", [&] { change.Raise(comrade); });
    _saveService->Announce("A listener of Game__Squad_Updated",
                           [&] { _eventsService->Broadcast(KREvents::Game__Squad_Updated); });
}

// The selection

void KRComradeService::SelectComrade(const KRComrade& comrade) {
    _selectedComrade = comrade;
    ComradeSelected.Raise();
}

void KRComradeService::SelectSlot(int slotId) {
    _selectedSlot = slotId;
    ComradeSlotSelected.Raise();
}

void KRComradeService::SelectSlotMode(bool state) {
    _isSelectMode = state;
    // Entering the mode keeps what was selected before.
    if (state) return ComradeSlotSelectStarted.Raise();
    // Cleared before the signal, so its listeners already read an absent comrade and kNoSlot.
    _selectedComrade = {};
    _selectedSlot = kNoSlot;
    ComradeSlotSelectEnded.Raise();
}

// The sort order

void KRComradeService::SetSortMethod(SortMethod method) {
    // Refused before anything is stored, so the former order stays in force.
    if (method != SortMethod::ByRarity && method != SortMethod::ByLevel) {
        Fail("Comrades cannot be sorted '{}'", EnumName(method));
    }
    _sortMethod.Set(std::string(EnumName(method)));
    ComradeSortMethodChanged.Raise();
}

void KRComradeService::SortMethodChange() {
    // GetSortMethod gives one of two values, so each call switches to the other and raises the
    // signal through SetSortMethod.
    SetSortMethod(GetSortMethod() == SortMethod::ByRarity ? SortMethod::ByLevel : SortMethod::ByRarity);
}

std::string KRComradeService::GetSortMethodTitle() const {
    const bool byRarity = GetSortMethod() == SortMethod::ByRarity;
    return _localizationService->GetTextByKey(byRarity ? _database->qualitySortKey : _database->levelSortKey);
}

}  // namespace game
