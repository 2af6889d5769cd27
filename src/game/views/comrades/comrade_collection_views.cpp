/*
 * Draws the comrade collection and the deck: cards for those outside the deck, the deck's slots,
 * the joined count, the sort controls and the buttons that choose a slot or remove a comrade. The
 * state lives in KRComradeService; the views read it when shown or when it raises an event, and
 * the buttons change it by calling the service, not the other views. The collection and the slots
 * hold their subscriptions in a scope that runs from show to close, while the others subscribe
 * with themselves as owner. The tutorial pointer takes its target from the collection's own cards.
 */
#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/core/wait.h"
#include "engine/ui/text.h"
#include "game/views/common/element_view.h"
#include "game/views/common/pointing_tutorial.h"
#include "game/views/comrades/comrade_card.h"
#include "korvane/core/instantiate.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

using CardViews = std::vector<Ref<ComradeCollectionCardControllerView>>;

/// The comrades outside the deck, as cards: those who have joined, and apart those who have not. Cards are reused
/// in place while the order or the deck changes. The heading of those who have joined, with its sort button, shows
/// only while there is one to list under it.
class ComradeCollectionControllerView final : public ElementView {
public:
    // The front card follows the service's order, so after a new sort the same card object may
    // stand for another comrade. The result is null before the first fill and while nobody outside
    // the deck has joined; callers must test it.
    Ref<ComradeCollectionCardControllerView> GetFirstUnlockedCardControllerView() const {
        return _unlockComradeCollectionCardControllerViews.empty()
                   ? Ref<ComradeCollectionCardControllerView>{}
                   : _unlockComradeCollectionCardControllerViews.front();
    }

    // Brings the list to exactly count cards by adding or removing at the end, so the cards in
    // front keep their objects and their places. With 5 cards and a count of 3, the last two are
    // destroyed; with 2 cards and a count of 3, one is made. New cards are blank copies until
    // Setup is called on them.
    static void CheckElementCount(CardViews& list, std::size_t count, const Ref<SceneObject>& parent,
                                  const Ref<ComradeCollectionCardControllerView>& cardTemplate) {
        while (list.size() < count) {
            const auto card = KRInstantiate(cardTemplate, parent);
            // Switched on explicitly, so the copy shows even if the template is kept inactive.
            card->GetObject().SetActive(true);
            list.push_back(card);
        }
        while (list.size() > count) {
            // A card may already be gone, so it is tested before its object is destroyed. The
            // entry is dropped either way, which is what lets the loop end.
            if (list.back()) list.back()->GetObject().Destroy();
            list.pop_back();
        }
    }

private:
    KRInject<KRComradeService> _comradeService{*this};
    Ref<SceneObject> _unlockCardContainerTransform;
    Ref<SceneObject> _lockCardContainerTransform;
    Ref<ComradeCollectionCardControllerView> _unlockComradeCollectionCardPrefab;
    Ref<ComradeCollectionCardControllerView> _lockComradeCollectionCardPrefab;
    // May be left unassigned, unlike the fields above, so UpdateView tests it before use.
    Ref<SceneObject> _unlockHeaderObject;
    KR_DERIVED_FIELDS(ElementView, Required(_unlockCardContainerTransform), Required(_lockCardContainerTransform),
                      Required(_unlockComradeCollectionCardPrefab), Required(_lockComradeCollectionCardPrefab),
                      Optional(_unlockHeaderObject));

    // Each list belongs to one container and one prefab. The two must not be mixed, because Fill
    // reuses whatever cards it finds in the list.
    CardViews _unlockComradeCollectionCardControllerViews;
    CardViews _lockComradeCollectionCardControllerViews;
    Scope _following;
    // True while _following holds the three subscriptions. The two change together: a flag left
    // true after the scope ends would keep the next show from subscribing.
    bool _isSubscribed = false;

    void ShowScreenCallback() override {
        // A second show without a close in between must not subscribe again, or each event would
        // redraw the collection twice.
        if (!_isSubscribed) {
            _comradeService->ComradeSortMethodChanged.Subscribe(_following, [this] { UpdateView(); });
            _comradeService->ComradeEquipped.Subscribe(_following, [this](const KRComrade&) { UpdateView(); });
            _comradeService->ComradeUnequipped.Subscribe(_following, [this](const KRComrade&) { UpdateView(); });
            _isSubscribed = true;
        }
        // Drawn at every show, subscribed or not, since changes made while the screen was closed
        // were not heard.
        UpdateView();
    }

    void CloseScreenCallback() override {
        _following.End();
        _isSubscribed = false;
    }

    void UpdateView() {
        // Passing false leaves out the comrades in the deck, so equipping one takes its card out
        // of this list and unequipping brings it back. One copy serves both the heading and the
        // cards, so the two agree.
        const std::vector<KRComrade> unlocked = _comradeService->GetUnlockComrades(false);
        if (_unlockHeaderObject) _unlockHeaderObject->SetActive(!unlocked.empty());
        Fill(_unlockComradeCollectionCardControllerViews, unlocked, _unlockCardContainerTransform,
             _unlockComradeCollectionCardPrefab);
        Fill(_lockComradeCollectionCardControllerViews, _comradeService->GetLockComrades(), _lockCardContainerTransform,
             _lockComradeCollectionCardPrefab);
    }

    static void Fill(CardViews& cards, const std::vector<KRComrade>& comrades, const Ref<SceneObject>& parent,
                     const Ref<ComradeCollectionCardControllerView>& cardTemplate) {
        // The count has to be matched first: the loop below indexes cards by comrade and would run
        // past the end of a shorter list. Every card is set up again, because a reused one may
        // still show another comrade.
        CheckElementCount(cards, comrades.size(), parent, cardTemplate);
        for (std::size_t index = 0; index < comrades.size(); ++index) cards[index]->Setup(comrades[index]);
    }
};

/// "3/14": who has joined, those in the deck included, of all.
class ComradesAvailableElementView final : public ElementView {
    KRInject<KRComradeService> _comradeService{*this};
    Ref<Text> _cardCountText;
    KR_DERIVED_FIELDS(ElementView, Required(_cardCountText));

    void PostInit() override {
        ElementView::PostInit();
        // Covers a comrade who joins while the count is on screen; other changes are picked up at
        // the next show.
        _comradeService->ComradeUnlocked.Subscribe(*this, [this](const KRComrade&) { UpdateView(); });
    }

    void ShowScreenCallback() override { UpdateWhenReady(); }

    // The view may be shown before the service has loaded its comrades, so the count is read after
    // the wait. The show callback does not wait for this task, and the text keeps its former
    // content until then.
    Task<> UpdateWhenReady() {
        co_await WaitUntil([this] { return _comradeService->IsInitialized(); });
        UpdateView();
    }

    void UpdateView() const {
        // Passing true counts the deck as well. Those who have joined and those who have not make
        // up the total: 3 and 11 give "3/14".
        const std::size_t unlocked = _comradeService->GetUnlockComrades(true).size();
        _cardCountText->SetText(Format("{0}/{1}", unlocked, unlocked + _comradeService->GetLockComrades().size()));
    }
};

// Shows its container while at least one comrade has yet to join. The answer is taken at each show
// and not followed in between.
class LockedComradeTextElementView final : public ElementView {
    KRInject<KRComradeService> _comradeService{*this};
    Ref<SceneObject> _lockedContainerObject;
    KR_DERIVED_FIELDS(ElementView, Required(_lockedContainerObject));

    void ShowScreenCallback() override {
        _lockedContainerObject->SetActive(!_comradeService->GetLockComrades().empty());
    }
};

/// One slot of the deck: its comrade's card, or an empty place; in select mode, a mark that it can be chosen.
/// A comrade put into the slot shows at the next showing or after an unequip.
class ComradeEquippedCardElementView final : public ElementView {
    KRInject<KRComradeService> _comradeService{*this};
    // The place in the deck that this view reads, as the service numbers it.
    int _slotId = 0;
    Ref<SceneObject> _equippedContainerObject;
    Ref<SceneObject> _unequippedContainerObject;
    Ref<SceneObject> _canEquippedContainerObject;
    Ref<SceneObject> _unequipButtonObject;
    KR_DERIVED_FIELDS(ElementView, _slotId, Required(_equippedContainerObject), Required(_unequippedContainerObject),
                      Required(_canEquippedContainerObject), Required(_unequipButtonObject));

    ComradeSetups _comradeSetups;
    /// Renewed at every show, ended at a close and with the view: never two at once.
    Scope _following;

    // The card parts are collected once and reused by every UpdateView, so parts added below this
    // object later would not receive the comrade.
    void PreInit() override { _comradeSetups = GatherComradeSetups(GetObject(), Inactive::Skip); }

    void ShowScreenCallback() override {
        _following.End();
        _comradeService->ComradeUnequipped.Subscribe(_following, [this](const KRComrade&) { UpdateView(); });
        // Select mode swaps the remove button for the mark, so that a slot offers one action at a
        // time.
        _comradeService->ComradeSlotSelectStarted.Subscribe(_following, [this] {
            _unequipButtonObject->SetActive(false);
            _canEquippedContainerObject->SetActive(true);
        });
        _comradeService->ComradeSlotSelectEnded.Subscribe(_following,
                                                          [this] { _canEquippedContainerObject->SetActive(false); });
        UpdateView();
    }

    void CloseScreenCallback() override { _following.End(); }

    void UpdateView() const {
        // The slot is read afresh rather than taken from the event, so an unequip in any slot can
        // redraw this one without harm.
        const KRComrade comrade = _comradeService->GetComradeInSlot(_slotId);
        _equippedContainerObject->SetActive(comrade.IsSet());
        _unequippedContainerObject->SetActive(!comrade.IsSet());
        // An empty slot has nothing to hand to the card parts. They keep their last content, and
        // only the containers change.
        if (comrade.IsSet()) SetupAll(_comradeSetups, comrade);
        // These two lines restore the look outside select mode, whatever the events before have
        // left.
        _unequipButtonObject->SetActive(true);
        _canEquippedContainerObject->SetActive(false);
    }
};

/// The card of the comrade who waits for a slot.
class ComradeSelectModeControllerView final : public ElementView {
public:
    // An unset comrade is passed on to the card as well; that is how the end of select mode clears
    // it.
    void UpdateView(KRComrade comrade) const { _comradeSelectCardControllerView->Setup(comrade); }

private:
    KRInject<KRComradeService> _comradeService{*this};
    Ref<ComradeCollectionCardControllerView> _comradeSelectCardControllerView;
    KR_DERIVED_FIELDS(ElementView, Required(_comradeSelectCardControllerView));

    void PostInit() override {
        ElementView::PostInit();
        _comradeService->ComradeSlotSelectStarted.Subscribe(
            *this, [this] { UpdateView(_comradeService->GetSelectedComrade()); });
        _comradeService->ComradeSlotSelectEnded.Subscribe(*this, [this] { UpdateView({}); });
    }
};

// Tells the service which slot was pressed. The number goes to the same service as that of
// ComradeEquippedCardElementView, so the button and the card of one slot need the same value.
class SelectSlotButtonView final : public ButtonView {
    KRInject<KRComradeService> _comradeService{*this};
    int _slotId = 0;
    KR_DERIVED_FIELDS(ButtonView, _slotId);

    void PreButtonClick() override { _comradeService->SelectSlot(_slotId); }
};

/// Equip for a comrade outside the deck, remove for one in it, neither for one who has not joined.
class ComradeButtonStateElementView final : public KRView {
    KRInject<KRComradeService> _comradeService{*this};
    Ref<SceneObject> _equipButtonObject;
    Ref<SceneObject> _removeButtonObject;
    KR_FIELDS(Required(_equipButtonObject), Required(_removeButtonObject));

    // The last selection, kept so that an equip event can be matched against it. Unset until the
    // first one.
    KRComrade _comrade;

    void PostInit() override {
        _comradeService->ComradeSelected.Subscribe(*this, [this] {
            _comrade = _comradeService->GetSelectedComrade();
            UpdateView();
        });
        _comradeService->ComradeEquipped.Subscribe(*this, [this](const KRComrade& comrade) {
            // The event is raised for any comrade; the buttons concern the selected one.
            if (comrade == _comrade) UpdateView();
        });
    }

    void UpdateView() const {
        // Before the first selection both buttons stay as the scene has them.
        if (!_comrade.IsSet()) return;
        const bool isUnlocked = _comradeService->IsUnlock(_comrade);
        const bool isEquipped = _comradeService->IsEquip(_comrade);
        _equipButtonObject->SetActive(isUnlocked && !isEquipped);
        _removeButtonObject->SetActive(isUnlocked && isEquipped);
    }
};

/// Takes the selected comrade out of the deck.
class UnequipComradeButtonView final : public ButtonView {
    KRInject<KRComradeService> _comradeService{*this};
    KRComrade _comrade;

    void PostInit() override {
        _comradeService->ComradeSelected.Subscribe(*this, [this] { _comrade = _comradeService->GetSelectedComrade(); });
    }

    void PreButtonClick() override {
        // IsEquip fills in the slot when it finds the comrade in the deck. Its answer guards the
        // call, so kNoSlot never reaches Unequip, and a click for a comrade outside the deck does
        // nothing.
        int slot = KRComradeService::kNoSlot;
        if (_comrade.IsSet() && _comradeService->IsEquip(_comrade, slot)) _comradeService->Unequip(slot);
    }
};

// Asks the service for another sort method. The cards and the title redraw on
// ComradeSortMethodChanged, not from here.
class ComradeSortMethodChangeButtonView final : public ButtonView {
    KRInject<KRComradeService> _comradeService{*this};

    void ButtonClick() override { _comradeService->SortMethodChange(); }
};

// Shows the name of the current sort method, in step with the order of the cards because both
// follow the same event.
class ComradeSortMethodTitleElementView final : public ElementView {
    KRInject<KRComradeService> _comradeService{*this};
    Ref<Text> _sortText;
    KR_DERIVED_FIELDS(ElementView, Required(_sortText));

    void PostInit() override {
        ElementView::PostInit();
        _comradeService->ComradeSortMethodChanged.Subscribe(*this, [this] { UpdateView(); });
    }

    // Needed besides the event: without it the title would keep the scene's text until the method
    // first changes.
    void ShowScreenCallback() override { UpdateView(); }

    void UpdateView() const {
        _sortText->SetText(Format(R"(<font-weight="900">{0}</font-weight>)", _comradeService->GetSortMethodTitle()));
    }
};

/// Points at the first comrade who has joined while its step is current.
class SelectComradeTutorialElementView final : public PointingTutorialElementView {
    Ref<ComradeCollectionControllerView> _comradeCollectionControllerView;
    KR_DERIVED_FIELDS(PointingTutorialElementView, Required(_comradeCollectionControllerView));

    Ref<RectTransform> FindTarget() const override {
        // Looked up at each call rather than stored, since a refill can destroy cards. With no
        // card there is nothing to point at, and the target is null.
        const auto card = _comradeCollectionControllerView->GetFirstUnlockedCardControllerView();
        return card ? RectTransform::Of(card->GetObject()) : Ref<RectTransform>{};
    }
};

}  // namespace

// The views are local to this source file, so a new one has to be added to this list to reach the
// registry.
void RegisterComradeCollectionViews(TypeRegistry& types) {
    types.Add<SelectComradeTutorialElementView, ComradeCollectionControllerView, ComradesAvailableElementView,
              LockedComradeTextElementView, ComradeEquippedCardElementView, ComradeSelectModeControllerView,
              SelectSlotButtonView, ComradeButtonStateElementView, UnequipComradeButtonView,
              ComradeSortMethodChangeButtonView, ComradeSortMethodTitleElementView>();
}

}  // namespace game
