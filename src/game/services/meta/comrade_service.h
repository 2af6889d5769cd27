#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "game/model/comrades/comrade_database.h"
#include "game/model/comrades/comrade_runtime_data.h"
#include "game/model/sort_method.h"
#include "game/services/core/saved.h"

namespace korvane {
class IKRAnalyticsService;
class IKREventsService;
class IKRLocalizationService;
}  // namespace korvane

namespace game {

class IAdsService;
template <class T>
class IItemService;
class IKRLevelService;
class SkipAdsService;
class TechService;

/// The roster of comrades, their levels and the squad's deck. Levels count from 0, and an empty slot holds an absent
/// comrade. Unless it says otherwise, an operation throws for a comrade outside the roster or a slot outside the deck,
/// before it changes anything.
class KRComradeService final : public IKRService, public IKRInitializable {
public:
    static constexpr int kSlotsInDeck = 4;
    static constexpr int kNoSlot = -1;

    KRComradeService();

    // What is saved has been saved by the time that these are raised.
    Signal<KRComrade> ComradeEquipped;
    /// The comrade is always absent: read the deck again.
    Signal<KRComrade> ComradeUnequipped;
    Signal<> ComradeUpgraded;
    Signal<KRComrade> ComradeDied;
    Signal<> ComradeSelected;
    Signal<> ComradeSlotSelected;
    Signal<KRComrade> ComradeUnlocked;
    Signal<> SquadInGameUpdated;
    Signal<> ComradeSortMethodChanged;
    Signal<> ComradeSlotSelectStarted;
    Signal<> ComradeSlotSelectEnded;

    bool IsInitialized() const override { return _isInitialized; }

    // The roster

    std::vector<KRComrade> GetComrades() const { return _roster.Keys(); }
    /// The common ones when none has that rarity.
    std::vector<KRComrade> GetComrades(Rarity rarity) const;
    /// Both are in the current sort order.
    std::vector<KRComrade> GetUnlockComrades(bool includeEquip) const;
    std::vector<KRComrade> GetLockComrades() const;
    /// -1 outside the roster.
    int GetComradeIndex(const KRComrade& comrade) const;

    /// Both are null outside the roster.
    const KRComradeData* GetData(const KRComrade& comrade) const;
    const ComradeRuntimeDataContainer* GetRuntimeData(const KRComrade& comrade) const;

    Rarity GetRarity(const KRComrade& comrade) const { return DataOf(comrade).rarity; }
    KRPrefab GetPrefab(const KRComrade& comrade) const { return DataOf(comrade).prefab; }
    Sprite GetIcon(const KRComrade& comrade) const { return DataOf(comrade).icon; }
    Rect GetIconRectInfo(const KRComrade& comrade) const { return DataOf(comrade).iconRectPositionInfo; }
    /// Both are in the current language.
    std::string GetName(const KRComrade& comrade) const;
    std::string GetDescription(const KRComrade& comrade) const;

    bool IsUnlock(const KRComrade& comrade) const { return RecordOf(comrade).IsUnlock; }
    int GetLevel(const KRComrade& comrade) const { return RecordOf(comrade).Level; }
    int GetCards(const KRComrade& comrade) const { return RecordOf(comrade).Cards; }
    void Unlock(KRComrade comrade);
    void AddCards(const KRComrade& comrade, int count);

    /// Absent, and false, for a level that unlocks nobody.
    KRComrade GetUnlockComradeOnLevel(const KRLevel& level) const { return _unlockedByLevel.GetOr(level, {}); }
    bool CheckComradeEquipAfterUnlockOnLevel(const KRLevel& level) const;
    /// Metres.
    float GetFormationRange() const { return _database->formationRange; }
    /// Seconds.
    float GetUnlockAnimationTime() const { return _database->unlockAnimationTime; }

    // Parameters and the ability. The first three give nothing for a comrade outside the roster.

    const IParameter* GetParameter(const KRComrade& comrade, const KRTag& parameterTag) const;
    std::vector<const IParameter*> GetParameters(const KRComrade& comrade) const;
    std::vector<KRTag> GetParametersTag(const KRComrade& comrade) const;
    /// At the comrade's level. Throws for a parameter that it lacks.
    float GetCurrentParameterValue(const KRComrade& comrade, const KRTag& parameterTag) const;
    /// "0" for a parameter that it lacks.
    std::string GetParameterView(const KRComrade& comrade, const KRTag& parameterTag, int parameterLevel) const;

    /// Null, and empty texts, when it has none.
    const IAbility* GetAbility(const KRComrade& comrade) const;
    std::string GetAbilityTitle(const KRComrade& comrade) const;
    std::string GetAbilityDescription(const KRComrade& comrade) const;

    // Levels

    /// The number of levels.
    int GetMaxLevel(const KRComrade& comrade) const;
    /// The cash that the step from that level costs; 0 past the table.
    int GetUpgradeCost(int level) const;
    bool ExistUpgrade(const KRComrade& comrade) const { return GetLevel(comrade) < GetMaxLevel(comrade) - 1; }
    /// Whether there is some way to pay: cash, an ad or its skip item. It does not ask ExistUpgrade.
    bool CanUpgrade(const KRComrade& comrade) const;
    /// Does nothing at the last level, or when it is not free and the cash is short.
    void Upgrade(KRComrade comrade, bool isFree);

    // The deck: the current one, unless one is named.

    std::vector<KRComrade> GetCurrentSquad(bool ignoreNull) const;
    int GetCountInCurrentSquad() const;
    KRComrade GetComradeInSlot(int slotId) const;
    bool IsEquip(const KRComrade& comrade) const { return GetComradeSlot(comrade, _currentSquadDeck) != kNoSlot; }
    /// The next three give kNoSlot when there is none.
    bool IsEquip(const KRComrade& comrade, int& slotId) const;
    bool HasFreeSlot(int squadDeckId, int& slotId) const;
    int GetComradeSlot(const KRComrade& targetComrade, int squadDeckId) const;
    /// Moves one who is in the deck already, replaces the slot's occupant silently, and accepts a locked comrade.
    void Equip(KRComrade comrade, int slotId);
    void Unequip(int slotId);
    /// Takes out of every deck the comrades who are still locked: one who came in a mission that was lost, or that
    /// the game closed before its result.
    void DismissLockedComrades();

    // What the comrade screen has selected. It is not saved.

    void SelectComrade(const KRComrade& comrade);
    KRComrade GetSelectedComrade() const { return _selectedComrade; }
    void SelectSlot(int slotId);
    int GetSelectedSlot() const { return _selectedSlot; }
    /// Leaving the mode clears both selections.
    void SelectSlotMode(bool state);
    bool IsSelectMode() const { return _isSelectMode; }

    // From the level to the interface

    void UpdateSquadInGame() { SquadInGameUpdated.Raise(); }
    void Die(const KRComrade& comrade) { ComradeDied.Raise(comrade); }

    // The sort order

    /// Throws for ByType.
    void SetSortMethod(SortMethod method);
    SortMethod GetSortMethod() const;
    void SortMethodChange();
    std::string GetSortMethodTitle() const;

private:
    using Deck = std::vector<KRComrade>;

    struct Member {
        const KRComradeData* data = nullptr;
        Saved<ComradeRuntimeDataContainer> record;
    };

    void Init() override;
    void Enlist(const KRComradeContainer& entry);
    void LoadDecks();
    /// Gives a save without decks one empty deck, and takes out those who are locked.
    void MendDecks();
    /// True when there was one to take out.
    bool TakeOutLocked();
    SortMethod LoadSortMethod();

    const KRComradeData& DataOf(const KRComrade& comrade) const { return *_roster.At(comrade).data; }
    const ComradeRuntimeDataContainer& RecordOf(const KRComrade& comrade) const { return *_roster.At(comrade).record; }
    const IParameter& RequireParameter(const KRComrade& comrade, const KRTag& parameterTag) const;
    std::vector<KRComrade> SortedComrades(bool isUnlocked) const;
    void SaveRecord(const KRComrade& comrade);
    void SaveDecksAndRaise(const Signal<KRComrade>& change, const KRComrade& comrade);

    KRInject<IKRContainer> _container;
    KRInject<KRComradeDatabase> _database;
    KRInject<ISaveService> _saveService;
    KRInject<IItemService<int>> _itemService;
    KRInject<IKRLocalizationService> _localizationService;
    KRInject<IKREventsService> _eventsService;
    KRInject<IAdsService> _adsService;
    KRInject<SkipAdsService> _skipAdsService;
    KRInject<IKRAnalyticsService> _analyticsService;
    KRInject<IKRLevelService> _levelService;
    KRInject<TechService> _techService;

    OrderedMap<KRComrade, Member> _roster;
    OrderedMap<KRLevel, KRComrade> _unlockedByLevel;
    Saved<std::vector<Deck>> _squadDecks{"DECKS"};
    int _currentSquadDeck = 0;
    KRComrade _selectedComrade;
    int _selectedSlot = kNoSlot;
    bool _isSelectMode = false;
    Saved<std::string> _sortMethod{"ComradeSortMethod"};  ///< The name of a SortMethod.
    bool _isInitialized = false;
};

}  // namespace game
