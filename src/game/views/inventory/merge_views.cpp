#include <array>
#include <cmath>
#include <limits>

#include "engine/animation/timeline_player.h"
#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/tween/tween.h"
#include "game/ids/events.h"
#include "game/services/core/tutorial_fade_service.h"
#include "game/services/core/tutorial_service.h"
#include "game/views/common/element_view.h"
#include "game/views/common/scroll/scroll_rect_extension.h"
#include "game/views/inventory/inventory_views.h"
#include "game/views/inventory/stuff_cells.h"
#include "korvane/events/events_service.h"
#include "korvane/ui/button_view.h"
#include "korvane/ui/screen_animation_view.h"

namespace game {
namespace {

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
        ControlColors colors = _button->Colors();
        colors.normal = colors.selected = value ? kWhite : colors.disabled;
        _button->SetColors(colors);
    }

private:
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
        _listening.End();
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

    void UpdateView() {
        if (!_stuffService->HasStuff(Stuff)) return SetState(MergeState::Error);
        _pointImage->SetAlpha(_stuffService->CanMerge(Stuff) ? 1 : 0);
        if (_stuffService->IsMergeEmpty()) return SetState(MergeState::None);
        if (_stuffService->HasStuffInMerge(Stuff)) return SetState(MergeState::Tick);
        SetState(_stuffService->CanSelectForCurrentMerge(Stuff) ? MergeState::None : MergeState::Lock);
    }

    void SetState(MergeState state) {
        _tickImage->SetAlpha(state == MergeState::Tick ? 1 : 0);
        _lockImage->SetAlpha(state == MergeState::Lock ? 1 : 0);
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
class MergeContentControllerView final : public ScrollViewControllerBase {
public:
    /// The cells on show of that type and rarity, for a tutorial to point at.
    std::vector<Ref<MergeStuffElementView>> GetStuffElements(const KRStuff& stuff, Rarity rarity) const {
        std::vector<Ref<MergeStuffElementView>> found;
        for (const auto& line : _scrollRectExtension->ScrollContent().ContentObjects()) {
            const auto stuffLine = line.As<StuffLineContentControllerView>();
            if (!stuffLine) continue;
            for (const auto& cell : stuffLine->Stuffs) {
                const auto merge = cell.As<MergeStuffElementView>();
                if (!merge || !merge->Stuff.Exists() || merge->Stuff.stuff != stuff) continue;
                if (_stuffService->HasStuff(merge->Stuff) && _stuffService->GetRarity(merge->Stuff) == rarity) {
                    found.push_back(merge);
                }
            }
        }
        return found;
    }

private:
    void PostInit() override {
        ScrollViewControllerBase::PostInit();
        _scrollRectExtension->Initialize();
    }

    void ShowScreenCallback() override {
        _showing.End();  // A second show holds one subscription, and a close meanwhile ends the wait.
        Follow(_showing);
    }

    Task<> Follow(Scope&) {
        co_await NextFrame();
        _stuffService->StuffSortMethodChanged.Subscribe(_showing, [this] { UpdateView(); });
        _stuffService->StuffMerged.Subscribe(_showing, [this] { UpdateView(); });
        UpdateView();
    }

    void ScreenClosedCallback() override {
        _showing.End();
        _stuffData.clear();
        _scrollRectExtension->ReloadData(0);
    }

    void UpdateView() {
        _stuffLineLength = _stuffLinePrefab->GetLineLength(_scrollRectExtension->ScrollContent().RTransform());
        _stuffData = SplitIntoLines(_stuffService->GetAvailableStuffForMerge(), _stuffLineLength);
        _scrollRectExtension->Initialize();
        _scrollRectExtension->ReloadData(0);
    }

    int GetDataCount() const override { return static_cast<int>(_stuffData.size()); }
    Ref<IScrollCellView> GetCellTemplateFor(int) const override { return _stuffLinePrefab; }

    void SetData(IScrollCellView& cell) override {
        if (cell.DataIndex < 0) return;
        if (auto* line = dynamic_cast<StuffLineContentControllerView*>(&cell)) {
            line->SetupItem(_scrollRectExtension->ScrollContent().RTransform(), _stuffLineLength,
                            _stuffData[cell.DataIndex], "");
        }
    }

    KRInject<KRStuffService> _stuffService{*this};
    Ref<ScrollRectExtension> _scrollRectExtension;
    Ref<StuffLineContentControllerView> _stuffLinePrefab;
    KR_DERIVED_FIELDS(ScrollViewControllerBase, Required(_scrollRectExtension), Required(_stuffLinePrefab));

    std::vector<std::vector<StuffCopy>> _stuffData;
    int _stuffLineLength = 1;
    Scope _showing;  ///< From one frame after a show until the close.
};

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
        _level->SetText(fmt::format("{} {}", _localization->GetTextByKey(_lvlKey), _stuffService->GetLevel(copy) + 1));
        _stuffIcon->GetObject().SetActive(true);
        _stuffIcon->SetSprite(_stuffService->GetIcon(copy.stuff));
        _defaultIcon->GetObject().SetActive(false);
        _groupContainer->SetActive(true);
        _groupIcon->SetSprite(_stuffService->GetIconType(_stuffService->GetStuffGroup(copy.stuff)));
        _background->SetSprite(_viewsService->GetRarityCellBackground(_stuffService->GetRarity(copy)));
    }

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

/// What the merge will give.
class ReceivedMergeStuffElementView final : public KRView {
public:
    /// The level as it is shown.
    void SetupItem(const KRStuff& stuff, Rarity rarity, int level) {
        _defaultBackground->GetObject().SetActive(false);
        _cellBackground->GetObject().SetActive(true);
        _cellBackground->SetSprite(_viewsService->GetRarityCellBackground(rarity));
        _levelText->SetText(fmt::format("{} {}", _localization->GetTextByKey(_lvlKey), level));
        _stuffIcon->SetSprite(_stuffService->GetIcon(stuff));
        _groupIcon->SetSprite(_stuffService->GetIconType(_stuffService->GetStuffGroup(stuff)));
    }

    void ResetItem() {
        _defaultBackground->GetObject().SetActive(true);
        _cellBackground->GetObject().SetActive(false);
    }

private:
    KRInject<KRStuffService> _stuffService{*this};
    KRInject<IKRLocalizationService> _localization{*this};
    KRInject<ViewsService> _viewsService{*this};
    Ref<Image> _defaultBackground;
    Ref<Image> _cellBackground;
    Ref<Image> _stuffIcon;
    Ref<Image> _groupIcon;
    KRLocalizationKey _lvlKey;
    Ref<Text> _levelText;
    KR_FIELDS(Required(_defaultBackground), Required(_cellBackground), Required(_stuffIcon), Required(_groupIcon),
              Required(_lvlKey), Required(_levelText));
};

using MergeSlots = std::array<Ref<SelectedMergeStuffElementView>, KRStuffService::kMergeSlotCount>;

/// The three slots and the preview of the result. The merge is emptied when its screen has closed.
class MergePanelView final : public KRView {
    void PostInit() override {
        _uiService->OnScreenClosed.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) ResetView();
        });
        _stuffService->StuffMergeSelected.Subscribe(*this, &MergePanelView::StuffMergeSelected);
        _stuffService->StuffMerged.Subscribe(*this, [this] { ResetView(); });
    }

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
        if (!stuff.IsSet()) return ResetView();
        _receivedItem->SetupItem(stuff, _stuffService->GetRarityInMerge(), _stuffService->GetLevelInMerge() + 1);
    }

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

class MergeButtonView final : public ButtonView {
    void ButtonClick() override { _stuffService->Merge(); }

    KRInject<KRStuffService> _stuffService{*this};
};

/// A copy that went into the merge, as it was.
class SelectedMergeResultStuffElementView final : public BaseStuffElementView {};

/// One parameter that the merge changed: before and after.
class MergeResultParameterView final : public KRView {
public:
    void SetupParameter(StuffCopy copy, const KRTag& parameter) {
        _stuff = copy;
        _parameterTag = parameter;
        _parameterTitle->SetText(_viewsService->GetParameterName(parameter));
        const Rarity rarity = _stuffService->GetRarity(copy);
        const int level = _stuffService->GetLevel(copy);
        const auto previous = static_cast<Rarity>(static_cast<int>(rarity) - 1);
        _currentValue->SetText(_stuffService->GetParameterView(copy.stuff, previous, parameter, level));
        _nextValue->SetText(_stuffService->GetParameterView(copy.stuff, rarity, parameter, level));
    }

    void ResetParameter() {
        _stuff = {};
        _parameterTag = {};
    }

private:
    KRInject<KRStuffService> _stuffService{*this};
    KRInject<ViewsService> _viewsService{*this};
    Ref<Text> _parameterTitle;
    Ref<Text> _currentValue;
    Ref<Text> _nextValue;
    KR_FIELDS(Required(_parameterTitle), Required(_currentValue), Required(_nextValue));

    StuffCopy _stuff;
    KRTag _parameterTag;
};

/// Mirrors the merge slots as they fill, so that the popup shows what went in.
class MergeResultPanelView final : public KRView {
    void PostInit() override {
        _stuffService->StuffMergeSelected.Subscribe(*this, [this](StuffCopy copy, int slot) {
            if (slot < 0 || slot >= static_cast<int>(_selectedItems.size()) || !_stuffService->HasStuff(copy)) return;
            _selectedItems[slot]->SetupItem(copy);
            _receivedItem->SetupItem(copy.stuff, _stuffService->GetRarityInMerge(),
                                     _stuffService->GetLevelInMerge() + 1);
        });
    }

    KRInject<KRStuffService> _stuffService{*this};
    std::array<Ref<SelectedMergeResultStuffElementView>, KRStuffService::kMergeSlotCount> _selectedItems;
    Ref<ReceivedMergeStuffElementView> _receivedItem;
    KR_FIELDS(_selectedItems, Required(_receivedItem));
};

/// Celebrates the copy that a merge made: its timeline, then the parameters that improved, one by one.
class MergeResultPopupView final : public ScreenAnimationView {
public:
    StuffCopy Stuff;

private:
    static constexpr float kPunch = 0.25f;

    void PostInit() override {
        ScreenAnimationView::PostInit();
        _stuffService->StuffMerged.Subscribe(*this, &MergeResultPopupView::Fill);
    }

    void OnShowScreen() override {
        ScreenAnimationView::OnShowScreen();
        _reveal.End();
        for (const auto& object : _enableObjects) object->SetActive(false);
        for (const auto& object : _disableObjects) object->SetActive(true);
    }

    void OnScreenShown() override {
        ScreenAnimationView::OnScreenShown();
        _reveal.End();
        Animate(_reveal);
    }

    void Fill(StuffCopy copy) {
        Stuff = copy;
        const Rarity rarity = _stuffService->GetRarity(copy);
        const int level = _stuffService->GetLevel(copy);
        const Color color = _viewsService->GetRarityTextColor(rarity);
        _stuffTitle->SetText(_stuffService->GetName(copy.stuff));
        _stuffTitle->SetColor(color);
        _rarityText->SetText(_viewsService->GetRarityText(rarity));
        _rarityText->SetColor(color);

        std::size_t row = 0;
        for (const KRTag& parameter : _stuffService->GetParameters(copy.stuff)) {
            if (row >= _parameters.size()) break;
            if (!IsImproved(copy, parameter, rarity, level)) continue;
            _parameters[row]->GetObject().SetActive(false);
            _parameters[row]->SetupParameter(copy, parameter);
            ++row;
        }
        _parametersCount = static_cast<int>(row);
        for (; row < _parameters.size(); ++row) {
            _parameters[row]->ResetParameter();
            _parameters[row]->GetObject().SetActive(false);
        }
    }

    bool IsImproved(const StuffCopy& copy, const KRTag& parameter, Rarity rarity, int level) const {
        const float now = _stuffService->GetParameterValue(copy, parameter, level);
        if (now == 0) return false;
        if (rarity == Rarity::Common) return true;
        const auto previous = static_cast<Rarity>(static_cast<int>(rarity) - 1);
        const float before = _stuffService->GetParameterValue(copy.stuff, previous, parameter, level);
        const float tolerance =
            std::max(1e-6f * std::max(std::abs(now), std::abs(before)), 8 * std::numeric_limits<float>::min());
        return std::abs(now - before) >= tolerance;
    }

    Task<> Animate(Scope&) {
        if (_director) {
            _director->Play();
            while (_director->IsPlaying()) co_await NextFrame();
        }
        co_await AnimateParameters();
        for (const auto& object : _enableObjects) object->SetActive(true);
        for (const auto& object : _disableObjects) object->SetActive(false);
    }

    Task<> AnimateParameters() {
        for (int row = 0; row < _parametersCount; ++row) {
            for (float waited = 0; waited < _parameterDelay; waited += Time::Delta()) co_await NextFrame();
            const Ref<SceneObject> object = _parameters[row]->GetObject();
            object->SetActive(true);
            Tween::PunchScale(object,
                              {.strength = Vec3(kPunch), .duration = kPunch, .oscillations = 10, .elasticity = 1});
        }
    }

    KRInject<KRStuffService> _stuffService{*this};
    KRInject<ViewsService> _viewsService{*this};
    Ref<TimelinePlayer> _director;
    Ref<Text> _stuffTitle;
    Ref<Text> _rarityText;
    std::vector<Ref<MergeResultParameterView>> _parameters;
    float _parameterDelay = 0.3f;  ///< Seconds before each row shows.
    std::vector<Ref<SceneObject>> _enableObjects;
    std::vector<Ref<SceneObject>> _disableObjects;
    KR_DERIVED_FIELDS(ScreenAnimationView, Optional(_director), Required(_stuffTitle), Required(_rarityText),
                      _parameters, _parameterDelay, _enableObjects, _disableObjects);

    int _parametersCount = 0;
    Scope _reveal;
};

class MergeResultCloseButtonView final : public ButtonView {
    void ButtonClick() override { _events->Broadcast(KREvents::UI__CloseMergeResult); }

    KRInject<IKREventsService> _events{*this};
};

/// Leads the first merge: the hand goes from copy to copy of the first group that can merge, and then to the merge
/// button. With no such group it does nothing on this screen.
class MergeTutorialElementView final : public ElementView {
    static constexpr int kCopiesToMerge = 3;
    static constexpr float kFocusTime = 0.3f;  // seconds

    KRInject<TutorialService> _tutorial{*this};
    KRInject<KRStuffService> _stuffService{*this};
    KRInject<TutorialFadeService> _fade{*this};
    KRTag targetTutorialState;
    Ref<SceneObject> handTransform;
    Ref<MergeContentControllerView> mergeContentController;
    Ref<RectTransform> mergeButtonTransform;
    Ref<SceneObject> mergeButtonCenterTransform;
    KR_DERIVED_FIELDS(ElementView, Required(targetTutorialState), Required(handTransform),
                      Required(mergeContentController), Required(mergeButtonTransform),
                      Required(mergeButtonCenterTransform));

    bool _isActive = false;
    bool _screenOpened = false;
    int _previousIndex = -1;
    MergeableStuff _mergeableItems;
    std::vector<Ref<MergeStuffElementView>> _mergeableItemsViews;
    Scope _merging;

    void PostInit() override {
        ElementView::PostInit();
        _tutorial->StepChanged.Subscribe(*this, [this](const KRTag&) { OnStepChanged(); });
        OnStepChanged();
    }

    void OnStepChanged() {
        _isActive = _tutorial->GetCurrentTutorialStepData().stepTag == targetTutorialState;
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

    void OnUpdate() override {
        if (!_isActive || !_screenOpened || !HasGroup()) return;  // nothing to lead to on this screen
        if (_mergeableItemsViews.size() < kCopiesToMerge) {
            _mergeableItemsViews =
                mergeContentController->GetStuffElements(_mergeableItems.stuff, _mergeableItems.records.front().Rarity);
            return;
        }
        const int index = FirstOpenCell();
        const bool canEnd = _stuffService->CanEndMerge();
        if (index < 0 && !canEnd) return ShowHand(false);
        ShowHand(true);
        RectTransform& target =
            canEnd ? *mergeButtonTransform : RectTransform::Of(_mergeableItemsViews[index]->GetObject());
        handTransform->SetPosition(canEnd ? mergeButtonCenterTransform->Position() : target.GetObject().Position());
        if (index == _previousIndex) return;
        _previousIndex = index;
        _fade->ShowFade(target, kFocusTime);
    }

    int FirstOpenCell() const {
        for (std::size_t cell = 0; cell < _mergeableItemsViews.size(); ++cell) {
            const auto& view = _mergeableItemsViews[cell];
            if (view && !view->IsSelected() && view->IsInteractive()) return static_cast<int>(cell);
        }
        return -1;
    }

    void OnMerged() {
        _merging.End();
        _isActive = false;
        ShowHand(false);
        _fade->Hide();
    }

    void ShowHand(bool shown) {
        if (handTransform->IsActive() != shown) handTransform->SetActive(shown);
    }
};

}  // namespace

void RegisterMergeViews(TypeRegistry& types) {
    types.Add<MergeTutorialElementView, MergeStuffButtonView, MergeStuffElementView, MergeContentControllerView,
              SelectedMergeStuffButtonView, SelectedMergeStuffElementView, ReceivedMergeStuffElementView,
              MergePanelView, MergeElementView, MergeButtonView, SelectedMergeResultStuffElementView,
              MergeResultParameterView, MergeResultPanelView, MergeResultPopupView, MergeResultCloseButtonView>();
}

}  // namespace game
