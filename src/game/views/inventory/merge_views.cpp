/*
 * Runs the merge screen: a grid of copies, the slots they go into, a preview of the result, the
 * merge button and a tutorial hand. KRStuffService holds the merge itself, and the views keep just
 * what they draw. A click asks the service to add or remove a copy; the cells, slots and button
 * redraw when StuffMergeSelected arrives, each asking the service for the current state.
 * StuffMerged reloads the grid and empties the slots. The tutorial reads the cells' state every
 * frame to choose where the hand points.
 */
#include <array>

#include "engine/assets/type_registry.h"
#include "engine/core/wait.h"
#include "game/services/core/tutorial_fade_service.h"
#include "game/services/core/tutorial_service.h"
#include "game/views/common/element_view.h"
#include "game/views/common/scroll/scroll_rect_extension.h"
#include "game/views/inventory/inventory_views.h"
#include "game/views/inventory/stuff_cells.h"
#include "game/views/inventory/stuff_grid_view.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

// The look of a grid cell. Error is for a copy that is no longer held: neither tick nor lock is
// drawn, and the button takes no clicks.
enum class MergeState { Error = -1, None = 0, Tick = 1, Lock = 2 };

class MergeStuffButtonView final : public ButtonView {
public:
    StuffCopy Stuff;

    void SetupItem(StuffCopy copy) { Stuff = copy; }
    void ResetItem() { Stuff = {}; }

    bool Interactable() const { return _button->IsInteractable(); }
    void SetInteractable(bool interactable) { _button->SetInteractable(interactable); }

    /// True gives the plain look; false the disabled colour in the normal and selected states.
    void SetDisable(bool value) {
        // The colours are edited in a local copy and take effect with SetColors. The disabled
        // colour itself is left alone, so a later call can still read it.
        ControlColors colors = _button->Colors();
        colors.normal = colors.selected = value ? kWhite : colors.disabled;
        _button->SetColors(colors);
    }

private:
    // Works as a toggle: a copy in the merge is taken out, any other is offered to it. The cell is
    // not redrawn here; that follows from StuffMergeSelected.
    void ButtonClick() override {
        if (!Stuff.Exists() || !_stuffService->HasStuff(Stuff)) return;
        if (_stuffService->HasStuffInMerge(Stuff)) {
            _stuffService->RemoveStuffFromMerge(Stuff);
        } else {
            _stuffService->AddStuffToMerge(Stuff);  // Refused for a copy that cannot join.
        }
    }

    KRInject<KRStuffService> _stuffService{*this};
};

/// A cell of the merge grid: ticked while in a slot, locked while it cannot join, with a point while it could merge.
class MergeStuffElementView final : public BaseStuffElementView {
public:
    void SetupItem(StuffCopy copy) override {
        BaseStuffElementView::SetupItem(copy);
        _button->SetupItem(copy);
        // A cell can be set up again for another copy without a reset in between. Ending the scope
        // first keeps it at one subscription instead of one more for each setup.
        _listening.End();
        // Each cell listens to changes in any slot, because the copy chosen in one cell decides
        // whether the others can still join.
        _stuffService->StuffMergeSelected.Subscribe(_listening, [this] { UpdateView(); });
        UpdateView();
    }

    void ResetItem() override {
        BaseStuffElementView::ResetItem();
        _button->ResetItem();
        _listening.End();
    }

    bool IsSelected() const { return _isSelected; }
    bool IsInteractive() const { return _button->Interactable(); }

private:
    void OnDestroy() override { ResetItem(); }

    // The order of the tests matters. Whether the copy is held comes first, before the service is
    // asked more about it; an empty merge leaves every held copy open; and membership is tested
    // before CanSelectForCurrentMerge, so a copy already in a slot gets its tick whatever that
    // call would answer.
    void UpdateView() {
        if (!_stuffService->HasStuff(Stuff)) return SetState(MergeState::Error);
        // The point depends on CanMerge alone, so it can show together with the tick or the lock.
        _pointImage->SetAlpha(_stuffService->CanMerge(Stuff) ? 1 : 0);
        if (_stuffService->IsMergeEmpty()) return SetState(MergeState::None);
        if (_stuffService->HasStuffInMerge(Stuff)) return SetState(MergeState::Tick);
        SetState(_stuffService->CanSelectForCurrentMerge(Stuff) ? MergeState::None : MergeState::Lock);
    }

    void SetState(MergeState state) {
        _tickImage->SetAlpha(state == MergeState::Tick ? 1 : 0);
        _lockImage->SetAlpha(state == MergeState::Lock ? 1 : 0);
        // A ticked cell has the disabled colour but stays clickable, since a second click is what
        // takes the copy out again. A locked cell has the same colour and refuses clicks.
        _button->SetDisable(state == MergeState::None);
        _button->SetInteractable(state == MergeState::None || state == MergeState::Tick);
        _isSelected = state == MergeState::Tick;
    }

    Ref<MergeStuffButtonView> _button;
    Ref<Image> _tickImage;
    Ref<Image> _lockImage;
    Ref<Image> _pointImage;
    KR_DERIVED_FIELDS(BaseStuffElementView, Required(_button), Required(_tickImage), Required(_lockImage),
                      Required(_pointImage));

    bool _isSelected = false;
    Scope _listening;
};

/// Every owned copy, those that can merge first.
class MergeContentControllerView final : public StuffGridView {
public:
    /// The cells on show of that type and rarity, for a tutorial to point at.
    std::vector<Ref<MergeStuffElementView>> GetStuffElements(const KRStuff& stuff, Rarity rarity) const {
        std::vector<Ref<MergeStuffElementView>> found;
        for (const Ref<MergeStuffElementView>& merge : CellsOnShow<MergeStuffElementView>()) {
            // Cells with no copy are passed over, and the service is asked for a rarity only once
            // it confirms that the copy is held.
            if (!merge->Stuff.Exists() || merge->Stuff.stuff != stuff) continue;
            if (_stuffService->HasStuff(merge->Stuff) && _stuffService->GetRarity(merge->Stuff) == rarity) {
                found.push_back(merge);
            }
        }
        return found;
    }

private:
    // Slot changes are not followed here, as the cells redraw themselves for those. A new sort
    // order or a finished merge changes the list itself, so the grid is read again.
    void Follow(Scope& showing) override {
        _stuffService->StuffSortMethodChanged.Subscribe(showing, [this] { UpdateView(); });
        _stuffService->StuffMerged.Subscribe(showing, [this] { UpdateView(); });
    }

    void ScreenClosedCallback() override { Empty(); }

    void ClearData() override { _stuffData.clear(); }

    void ReadData() override {
        // Measured before the split, and kept because SetData passes the same length to each line.
        _stuffLineLength = _stuffLinePrefab->GetLineLength(Content());
        _stuffData = SplitIntoLines(_stuffService->GetAvailableStuffForMerge(), _stuffLineLength);
    }

    // Counts lines, not copies, so DataIndex in SetData picks a whole line.
    int GetDataCount() const override { return static_cast<int>(_stuffData.size()); }
    Ref<IScrollCellView> GetCellTemplateFor(int) const override { return _stuffLinePrefab; }

    void SetData(IScrollCellView& cell) override {
        // A negative index means that the cell has no line to show, and it must not reach
        // _stuffData.
        if (cell.DataIndex < 0) return;
        if (auto* line = dynamic_cast<StuffLineContentControllerView*>(&cell)) {
            line->SetupItem(Content(), _stuffLineLength, _stuffData[cell.DataIndex], "");
        }
    }

    KRInject<KRStuffService> _stuffService{*this};
    Ref<StuffLineContentControllerView> _stuffLinePrefab;
    KR_DERIVED_FIELDS(StuffGridView, Required(_stuffLinePrefab));

    std::vector<std::vector<StuffCopy>> _stuffData;
    int _stuffLineLength = 1;
};

// The button of a filled slot. Unlike the button of a grid cell it can only take a copy out, and a
// click on an empty slot does nothing.
class SelectedMergeStuffButtonView final : public ButtonView {
public:
    StuffCopy Stuff;

    void SetupItem(StuffCopy copy) { Stuff = copy; }
    void ResetItem() { Stuff = {}; }

private:
    void ButtonClick() override {
        if (Stuff.Exists() && _stuffService->HasStuffInMerge(Stuff)) _stuffService->RemoveStuffFromMerge(Stuff);
    }

    KRInject<KRStuffService> _stuffService{*this};
};

/// One merge slot: the copy in it, or the empty frame.
class SelectedMergeStuffElementView final : public KRView {
public:
    void Select(StuffCopy copy) {
        _stuff = copy;
        _button->SetupItem(copy);
        // Levels are stored from zero and shown from one: a stored 0 reads as 1 after the
        // localized prefix.
        _level->SetText(fmt::format("{} {}", _localization->GetTextByKey(_lvlKey), _stuffService->GetLevel(copy) + 1));
        _stuffIcon->GetObject().SetActive(true);
        _stuffIcon->SetSprite(_stuffService->GetIcon(copy.stuff));
        _defaultIcon->GetObject().SetActive(false);
        _groupContainer->SetActive(true);
        _groupIcon->SetSprite(_stuffService->GetIconType(_stuffService->GetStuffGroup(copy.stuff)));
        _background->SetSprite(_viewsService->GetRarityCellBackground(_stuffService->GetRarity(copy)));
    }

    // Undoes what Select drew. The group icon keeps its last sprite, which does not show because
    // its container is switched off.
    void Deselect() {
        _stuff = {};
        _button->ResetItem();
        _level->SetText("");
        _stuffIcon->GetObject().SetActive(false);
        _defaultIcon->GetObject().SetActive(true);
        _groupContainer->SetActive(false);
        _background->SetSprite(_defaultBackground);
    }

private:
    // Keeps the empty frame's sprite before the first Select replaces it with a rarity background;
    // Deselect has no other source for it.
    void PreInit() override { _defaultBackground = _background->GetSprite(); }

    KRInject<KRStuffService> _stuffService{*this};
    KRInject<IKRLocalizationService> _localization{*this};
    KRInject<ViewsService> _viewsService{*this};
    Ref<Image> _stuffIcon;
    Ref<Image> _defaultIcon;
    Ref<SceneObject> _groupContainer;
    Ref<Image> _groupIcon;
    KRLocalizationKey _lvlKey;
    Ref<Text> _level;
    Ref<Image> _background;
    Ref<SelectedMergeStuffButtonView> _button;
    KR_FIELDS(Required(_stuffIcon), Required(_defaultIcon), Required(_groupContainer), Required(_groupIcon),
              Required(_lvlKey), Required(_level), Required(_background), Required(_button));

    Sprite _defaultBackground;
    StuffCopy _stuff;
};

using MergeSlots = std::array<Ref<SelectedMergeStuffElementView>, KRStuffService::kMergeSlotCount>;

/// The three slots and the preview of the result. The merge is emptied when its screen has closed.
class MergePanelView final : public KRView {
    void PostInit() override {
        // The event reports any screen that closes, so the panel compares it with its own before
        // it drops the merge.
        _uiService->OnScreenClosed.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) ResetView();
        });
        _stuffService->StuffMergeSelected.Subscribe(*this, &MergePanelView::StuffMergeSelected);
        _stuffService->StuffMerged.Subscribe(*this, [this] { ResetView(); });
    }

    // The same event reports a copy that enters a slot and one that leaves it. The service tells
    // which: if the copy is in the merge the slot shows it, otherwise the slot goes back to its
    // empty frame.
    void StuffMergeSelected(StuffCopy copy, int slot) {
        if (slot < 0 || slot >= static_cast<int>(_selectedItems.size())) return;
        if (_stuffService->HasStuffInMerge(copy)) {
            _selectedItems[slot]->Select(copy);
        } else {
            _selectedItems[slot]->Deselect();
        }
        CheckAllSlots();
    }

    void CheckAllSlots() {
        const KRStuff stuff = _stuffService->GetStuffInMerge();
        // No stuff in the merge means that the last copy has left, so the preview has nothing to
        // show and everything is cleared.
        if (!stuff.IsSet()) return ResetView();
        _receivedItem->SetupItem(stuff, _stuffService->GetRarityInMerge(), _stuffService->GetLevelInMerge() + 1);
    }

    // More than a redraw: it also empties the merge in the service, so calling it while copies are
    // selected discards the selection.
    void ResetView() {
        for (const auto& slot : _selectedItems) slot->Deselect();
        _receivedItem->ResetItem();
        _stuffService->ResetMerge();
    }

    KRInject<IKRUIService> _uiService{*this};
    KRInject<KRStuffService> _stuffService{*this};
    KRScreen _targetScreen;
    MergeSlots _selectedItems;
    Ref<ReceivedMergeStuffElementView> _receivedItem;
    KR_FIELDS(Required(_targetScreen), _selectedItems, Required(_receivedItem));
};

/// Shows the merge button once every slot is filled.
class MergeElementView final : public KRView {
    // The button is worked out afresh when the screen opens, when a slot changes and after a
    // merge, so no state is carried from one visit to the next.
    void PostInit() override {
        _uiService->OnShowScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) UpdateView();
        });
        _stuffService->StuffMergeSelected.Subscribe(*this, [this] { UpdateView(); });
        _stuffService->StuffMerged.Subscribe(*this, [this] { UpdateView(); });
    }

    void UpdateView() { _button->SetActive(_stuffService->CanEndMerge()); }

    KRInject<KRStuffService> _stuffService{*this};
    KRInject<IKRUIService> _uiService{*this};
    KRScreen _targetScreen;
    Ref<SceneObject> _button;
    KR_FIELDS(Required(_targetScreen), Required(_button));
};

// Makes no check of its own before it asks for the merge. The views react to the StuffMerged
// event, not to this click.
class MergeButtonView final : public ButtonView {
    void ButtonClick() override { _stuffService->Merge(); }

    KRInject<KRStuffService> _stuffService{*this};
};

/// Leads the first merge: the hand goes from copy to copy of the first group that can merge, and then to the merge
/// button. With no such group it does nothing on this screen.
class MergeTutorialElementView final : public ElementView {
    static constexpr int kCopiesToMerge = 3;
    static constexpr float kFocusTime = 0.3f;  // seconds

    KRInject<TutorialService> _tutorial{*this};
    KRInject<KRStuffService> _stuffService{*this};
    KRInject<TutorialFadeService> _fade{*this};
    KRTag _targetTutorialState;
    Ref<SceneObject> _handTransform;
    Ref<MergeContentControllerView> _mergeContentController;
    Ref<RectTransform> _mergeButtonTransform;
    Ref<SceneObject> _mergeButtonCenterTransform;
    KR_DERIVED_FIELDS(ElementView, Required(_targetTutorialState), Required(_handTransform),
                      Required(_mergeContentController), Required(_mergeButtonTransform),
                      Required(_mergeButtonCenterTransform));

    // True while the tutorial stands at the target step; OnMerged clears it as soon as the merge
    // is made.
    bool _isActive = false;
    // Set the first time the screen is shown during the step and not cleared in this class, so the
    // group is chosen once and later visits keep it.
    bool _screenOpened = false;
    // The cell that the fade was last aimed at. The value -1 stands for no open cell, which is
    // also the case once the hand moves on to the merge button.
    int _previousIndex = -1;
    MergeableStuff _mergeableItems;
    std::vector<Ref<MergeStuffElementView>> _mergeableItemsViews;
    // Holds just the StuffMerged subscription, so that OnMerged can end it without touching the
    // tutorial subscription.
    Scope _merging;

    void PostInit() override {
        ElementView::PostInit();
        _tutorial->StepChanged.Subscribe(*this, [this](const KRTag&) { OnStepChanged(); });
        // The target step may already be the current one at start, when no StepChanged would
        // announce it.
        OnStepChanged();
    }

    void OnStepChanged() {
        _isActive = _tutorial->GetCurrentTutorialStepData().stepTag == _targetTutorialState;
        if (!_isActive) ShowHand(false);
    }

    void ScreenShownCallback() override {
        if (!_isActive || _screenOpened) return;
        _screenOpened = true;
        _mergeableItems = _stuffService->GetFirstMergeableItems();
        if (_mergeableItems.records.size() < kCopiesToMerge) return;
        _stuffService->StuffMerged.Subscribe(_merging, [this](const StuffCopy&) { OnMerged(); });
    }

    bool HasGroup() const { return _mergeableItems.records.size() >= kCopiesToMerge; }

    // Guides the player frame by frame. With three cells in the group, the first open cell is 0,
    // then 1, then 2 as each is ticked; after the third it is -1 while CanEndMerge holds, and the
    // target becomes the merge button.
    void OnUpdate() override {
        if (!_isActive || !_screenOpened || !HasGroup()) return;  // nothing to lead to on this screen
        // The grid may not have its cells on show yet, so the search is repeated each frame until
        // at least three are found. HasGroup has already ensured that records is not empty, which
        // front() needs.
        if (_mergeableItemsViews.size() < kCopiesToMerge) {
            _mergeableItemsViews = _mergeContentController->GetStuffElements(_mergeableItems.stuff,
                                                                             _mergeableItems.records.front().Rarity);
            return;
        }
        const int index = FirstOpenCell();
        const bool canEnd = _stuffService->CanEndMerge();
        // Past this line either the merge can end or index is a real cell, so the lookup below
        // does not use -1.
        if (index < 0 && !canEnd) return ShowHand(false);
        ShowHand(true);
        RectTransform& target =
            canEnd ? *_mergeButtonTransform : RectTransform::Of(_mergeableItemsViews[index]->GetObject());
        // The hand is placed every frame and so keeps up with a scrolling grid.
        _handTransform->SetPosition(canEnd ? _mergeButtonCenterTransform->Position() : target.GetObject().Position());
        // The fade is started again only when the target cell changes, not on each frame.
        if (index == _previousIndex) return;
        _previousIndex = index;
        _fade->ShowFade(target, kFocusTime);
    }

    // A ticked cell still accepts clicks, so being interactive is not enough: the selected ones
    // must be skipped as well, or the hand would stay on the first cell.
    int FirstOpenCell() const {
        for (std::size_t cell = 0; cell < _mergeableItemsViews.size(); ++cell) {
            const auto& view = _mergeableItemsViews[cell];
            if (view && !view->IsSelected() && view->IsInteractive()) return static_cast<int>(cell);
        }
        return -1;
    }

    // Clearing _isActive stops OnUpdate, which would otherwise bring the hand back on the next
    // frame.
    void OnMerged() {
        _merging.End();
        _isActive = false;
        ShowHand(false);
        _fade->Hide();
    }

    void ShowHand(bool shown) {
        // Called on every frame, so it writes only when the state really changes.
        if (_handTransform->IsActive() != shown) _handTransform->SetActive(shown);
    }
};

}  // namespace

// ReceivedMergeStuffElementView is registered here although the merge result panel uses it too, so
// that popup needs this call as well as its own.
void RegisterMergeViews(TypeRegistry& types) {
    types.Add<MergeTutorialElementView, MergeStuffButtonView, MergeStuffElementView, MergeContentControllerView,
              SelectedMergeStuffButtonView, SelectedMergeStuffElementView, ReceivedMergeStuffElementView,
              MergePanelView, MergeElementView, MergeButtonView>();
}

}  // namespace game
