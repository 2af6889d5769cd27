/*
 * Draws the inventory around KRStuffService, which answers what copies exist, what is worn, their
 * levels and the sort order. Buttons change or select through that service, and the other views
 * redraw from its events or from Game__StuffChanged instead of being told by the button. The grid
 * reads the unworn copies and the owned blueprints into lines, and its scroll cells are filled
 * from those lines by index. Cells and slots take a copy with SetupItem and let it go with
 * ResetItem. Badges and the preview follow the showing of screens.
 */
#include "game/views/inventory/inventory_views.h"
#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/device/screen.h"
#include "engine/ui/pointer.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/parameters/table_parameter.h"
#include "game/model/settings/ad_type.h"
#include "game/services/ads/ads_service.h"
#include "game/services/ads/skip_ads_service.h"
#include "game/services/core/input_service.h"
#include "game/services/level/player_service.h"
#include "game/services/level/rendering_service.h"
#include "game/views/common/pointing_tutorial.h"
#include "game/views/common/scroll/scroll_rect_extension.h"
#include "game/views/common/swipe_element_view.h"
#include "game/views/inventory/stuff_cells.h"
#include "game/views/inventory/stuff_grid_view.h"
#include "korvane/events/events_service.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

/// Selects its copy and tells the flow of it; an empty one does nothing.
class SelectStuffButtonView final : public ButtonView {
public:
    StuffCopy Stuff;

    void SetupItem(StuffCopy copy) { Stuff = copy; }
    void ResetItem() { Stuff = {}; }

private:
    void ButtonClick() override {
        // A cell may be empty, or may still hold a copy that has since left the inventory, so both
        // are checked at the click and not only at setup.
        if (!Stuff.Exists() || !_stuffService->HasStuff(Stuff)) return;
        // The selection is made before the broadcast, so that whatever opens on the event can ask
        // the service for the selected copy.
        _stuffService->SelectItem(Stuff);
        _events->Broadcast(_selectStuffEvent);
    }

    KRInject<KRStuffService> _stuffService{*this};
    KRInject<IKREventsService> _events{*this};
    KREvent _selectStuffEvent;
    KR_DERIVED_FIELDS(ButtonView, Required(_selectStuffEvent));
};

/// A cell of the grid, with the marker of a copy not looked at yet.
class InventoryStuffElementView final : public BaseStuffElementView {
public:
    void SetupItem(StuffCopy copy) override {
        BaseStuffElementView::SetupItem(copy);
        _button->SetupItem(copy);
        // A cell can be set up again for another copy. Ending the scope first drops the handlers
        // of the earlier setup; without it each call would add two more.
        _listening.End();
        _stuffService->StuffSelected.Subscribe(_listening, [this](StuffCopy changed) { UpdateView(changed); });
        _stuffService->StuffUpgraded.Subscribe(_listening, [this](StuffCopy changed) { UpdateView(changed); });
        UpdateView(copy);
    }

    void ResetItem() override {
        BaseStuffElementView::ResetItem();
        _button->ResetItem();
        // An emptied cell must stop listening, or changes to copies would go on reaching it.
        _listening.End();
    }

private:
    void UpdateView(StuffCopy changed) {
        // The events are raised for any copy, and each cell answers only for its own. A copy that
        // is no longer held has nothing left to read, so the cell waits to be reset or refilled.
        if (changed != Stuff || !_stuffService->HasStuff(Stuff)) return;
        // The base's SetupItem is named on purpose. This class's own would end the scope whose
        // handler may be running, subscribe again and call UpdateView once more, without end.
        BaseStuffElementView::SetupItem(Stuff);
        _newPoint->SetActive(_stuffService->IsNew(Stuff));
    }

    Ref<SelectStuffButtonView> _button;
    Ref<SceneObject> _newPoint;
    KR_DERIVED_FIELDS(BaseStuffElementView, Required(_button), Required(_newPoint));

    Scope _listening;
};

/// The grid of the copies that are not worn, then the blueprints that the wallet holds.
class InventoryContentControllerView final : public StuffGridView {
public:
    /// The first cell of gear on show, for a tutorial to point at.
    Ref<InventoryStuffElementView> GetFirstElement() const {
        // Only cells on show are searched, so the result is null while the grid is empty, and
        // callers have to check for that.
        const auto cells = CellsOnShow<InventoryStuffElementView>();
        return cells.empty() ? nullptr : cells.front();
    }

private:
    void Follow(Scope& showing) override {
        // Both subscriptions are tied to the scope passed in and not to the view, so they last
        // only as long as that scope.
        _stuffService->StuffSortMethodChanged.Subscribe(showing, [this] { UpdateView(); });
        _events->AddListener(KREvents::Game__StuffChanged, showing, [this] { UpdateView(); });
    }

    void CloseScreenCallback() override { Empty(); }

    void ClearData() override {
        _stuffData.clear();
        _blueprintData.clear();
    }

    void ReadData() override {
        std::vector<StuffCopy> unworn;
        for (const StuffCopy& copy : _stuffService->GetAvailableStuffForInventory()) {
            // Worn copies have slots of their own, drawn by InventoryEquippedStuffElementView, and
            // would otherwise appear twice.
            if (!_stuffService->IsEquip(copy)) unworn.push_back(copy);
        }
        // The length is asked of the prefab for the present content area and kept, since SetData
        // must lay a line out with the same length that the data was split by.
        _stuffLineLength = _stuffLinePrefab->GetLineLength(Content());
        _stuffData = SplitIntoLines(unworn, _stuffLineLength);

        std::vector<KRTag> owned;
        for (const KRTag& blueprint : _stuffService->GetAllBlueprints()) {
            if (_itemService->Get(blueprint) > 0) owned.push_back(blueprint);
        }
        _blueprintLineLength = _blueprintLinePrefab->GetLineLength(Content());
        _blueprintData = SplitIntoLines(owned, _blueprintLineLength);
    }

    int StuffLines() const { return static_cast<int>(_stuffData.size()); }

    // Both kinds share one run of indices, gear first. With 3 gear lines and 2 blueprint lines the
    // count is 5: indices 0 to 2 are gear, and 3 and 4 are blueprints.
    int GetDataCount() const override { return StuffLines() + static_cast<int>(_blueprintData.size()); }

    Ref<IScrollCellView> GetCellTemplateFor(int dataIndex) const override {
        // This boundary must stay the same as in SetData, which casts the cell to the line type
        // chosen here and fills nothing when the cast fails.
        if (dataIndex < StuffLines()) return _stuffLinePrefab;
        return _blueprintLinePrefab;
    }

    void SetData(IScrollCellView& cell) override {
        const int index = cell.DataIndex;
        // A negative index stands for no line, and it would otherwise pass the next test and read
        // before the start of the data.
        if (index < 0) return;
        if (index < StuffLines()) {
            if (auto* line = dynamic_cast<StuffLineContentControllerView*>(&cell)) {
                line->SetupItem(Content(), _stuffLineLength, _stuffData[index], "");
            }
        } else if (auto* line = dynamic_cast<BlueprintLineContentControllerView*>(&cell)) {
            // Only the first blueprint line carries the heading. With 3 gear lines that is index
            // 3, which reads _blueprintData[0]; index 4 reads _blueprintData[1] and gets an empty
            // title.
            const std::string title = index == StuffLines() ? _localization->GetTextByKey(_blueprintsKey) : "";
            line->SetupItem(Content(), _blueprintLineLength, _blueprintData[index - StuffLines()], title);
        }
    }

    KRInject<KRStuffService> _stuffService{*this};
    KRInject<IItemService<int>> _itemService{*this};
    KRInject<IKREventsService> _events{*this};
    KRInject<IKRLocalizationService> _localization{*this};
    KRLocalizationKey _blueprintsKey;
    Ref<StuffLineContentControllerView> _stuffLinePrefab;
    Ref<BlueprintLineContentControllerView> _blueprintLinePrefab;
    KR_DERIVED_FIELDS(StuffGridView, Required(_blueprintsKey), Required(_stuffLinePrefab),
                      Required(_blueprintLinePrefab));

    std::vector<std::vector<StuffCopy>> _stuffData;
    std::vector<std::vector<KRTag>> _blueprintData;
    int _stuffLineLength = 1;
    int _blueprintLineLength = 1;
};

/// The marker of a worn copy that can go up a level, counting an advertisement in place of the cash.
class StuffUpgradeElementView final : public KRView {
public:
    StuffCopy Stuff;

    void SetupItem(StuffCopy copy) {
        Stuff = copy;
        // The slot calls this again on every change of gear, so the previous listener is dropped
        // before a new one is added.
        _listening.End();
        _events->AddListener(KREvents::Game__StuffChanged, _listening, [this] { UpdateView(); });
        UpdateView();
    }

    void ResetItem() {
        Stuff = {};
        _listening.End();
        _upgradeIcon->GetObject().SetActive(false);
    }

    void UpdateView() {
        // The tests run from left to right, so the service is asked about levels only for a copy
        // that exists and is held.
        _upgradeIcon->GetObject().SetActive(Stuff.Exists() && _stuffService->HasStuff(Stuff) && IsUpgradable());
    }

private:
    bool IsUpgradable() const {
        if (_stuffService->CanUpgrade(Stuff)) return true;
        // An advertisement stands in for cash only. A copy at its highest level, or one short of
        // blueprints, stays unmarked however many advertisements are ready.
        if (_stuffService->IsMaxLevel(Stuff) || !_stuffService->HasBlueprintsForUpdate(Stuff)) return false;
        // A skip counts as much as a loaded advertisement, so the marker can show even when none
        // is ready.
        return _adsService->IsAdReady(AdType::Reward) || _skipAdsService->CanSkip();
    }

    void OnDestroy() override { ResetItem(); }

    KRInject<KRStuffService> _stuffService{*this};
    KRInject<IKREventsService> _events{*this};
    KRInject<IAdsService> _adsService{*this};
    KRInject<SkipAdsService> _skipAdsService{*this};
    Ref<Image> _upgradeIcon;
    KR_FIELDS(Required(_upgradeIcon));

    Scope _listening;
};

/// The slot of one group: what is worn there, or the group's badge when nothing is.
class InventoryEquippedStuffElementView final : public ElementView {
    // The sprite has to be taken before PostInit, whose first redraw may put a rarity background
    // over it. An emptied slot goes back to this one.
    void PreInit() override { _defaultBackground = _background->GetSprite(); }

    void PostInit() override {
        ElementView::PostInit();
        _stuffService->StuffSelected.Subscribe(*this, [this] { ChangeEquippedStuff(); });
        _stuffService->StuffMerged.Subscribe(*this, [this] { ChangeEquippedStuff(); });
        _stuffService->StuffUpgraded.Subscribe(*this, [this] { ChangeEquippedStuff(); });
        _events->AddListener(KREvents::Game__StuffChanged, *this, [this] { ChangeEquippedStuff(); });
        // The events report only later changes, so the slot is drawn once here for what is already
        // worn.
        ChangeEquippedStuff();
    }

    void ShowScreenCallback() override { ChangeEquippedStuff(); }

    void ChangeEquippedStuff() {
        if (_stuffService->GetStuffGroupIndex(_stuffsGroup) < 0) {  // A database without this slot shows none.
            GetObject().SetActive(false);
            return;
        }
        const std::optional<StuffCopy> worn = _stuffService->GetEquippedStuff(_stuffsGroup);
        // An empty slot can come in two forms, no value at all or a copy that does not exist, and
        // both lead to the group's badge.
        if (!worn || !worn->Exists()) {
            _background->SetSprite(_defaultBackground);
            _levelText->SetText("");
            _stuffIcon->GetObject().SetActive(false);
            _groupIcon->GetObject().SetActive(true);
            _groupIcon->SetSprite(_stuffService->GetIconType(_stuffsGroup));
            // Both children keep their own copy, so they must be emptied too, or the button would
            // still select the gear that was taken off.
            _upgradeElementView->ResetItem();
            _selectButtonView->ResetItem();
            return;
        }
        _upgradeElementView->SetupItem(*worn);
        _selectButtonView->SetupItem(*worn);
        _background->SetSprite(_viewsService->GetRarityCellBackground(_stuffService->GetRarity(*worn)));
        // Levels count from 0 in the service and from 1 on the screen, so level 0 reads as 1.
        _levelText->SetText(
            fmt::format("{} {}", _localization->GetTextByKey(_lvlKey), _stuffService->GetLevel(*worn) + 1));
        _stuffIcon->GetObject().SetActive(true);
        _stuffIcon->SetSprite(_stuffService->GetIcon(worn->stuff));
        _groupIcon->GetObject().SetActive(false);
    }

    KRInject<KRStuffService> _stuffService{*this};
    KRInject<IKREventsService> _events{*this};
    KRInject<IKRLocalizationService> _localization{*this};
    KRInject<ViewsService> _viewsService{*this};
    KRStuffsGroup _stuffsGroup;
    Ref<Image> _background;
    Ref<Image> _stuffIcon;
    Ref<Image> _groupIcon;
    KRLocalizationKey _lvlKey;
    Ref<Text> _levelText;
    Ref<StuffUpgradeElementView> _upgradeElementView;
    Ref<SelectStuffButtonView> _selectButtonView;
    KR_DERIVED_FIELDS(ElementView, Required(_stuffsGroup), Required(_background), Required(_stuffIcon),
                      Required(_groupIcon), Required(_lvlKey), Required(_levelText), Required(_upgradeElementView),
                      Required(_selectButtonView));

    Sprite _defaultBackground;
};

/// The player's total of one parameter over what is worn; health counts the player's own as well.
class InventoryParameterElementView final : public KRView {
    void PostInit() override {
        _stuffService->StuffSelected.Subscribe(*this, [this] { UpdateView(); });
        _stuffService->StuffUpgraded.Subscribe(*this, [this] { UpdateView(); });
        _stuffService->StuffMerged.Subscribe(*this, [this] { UpdateView(); });  // A merge changes no slot.
        _events->AddListener(KREvents::Game__StuffChanged, *this, [this] { UpdateView(); });
        UpdateView();
    }

    void UpdateView() {
        float value = _stuffService->GetEquippedParameterValue(_parameter);
        // Gear giving 120 health and a player with 100 of their own show 220. For another
        // parameter the gear's sum stands alone.
        if (_parameter == KRTags::Parameters__Health) value += _playerService->GetParameterValue(_parameter);
        _text->SetText(Show(value, Reading::Count));  // As the gear's own card reads it.
    }

    KRInject<KRStuffService> _stuffService{*this};
    KRInject<PlayerService> _playerService{*this};
    KRInject<IKREventsService> _events{*this};
    KRTag _parameter;
    Ref<Text> _text;
    KR_FIELDS(Required(_parameter), Required(_text));
};

/// Puts the figure of its tag in the preview while its screen shows.
class InventoryElementView final : public ElementView {
    void ShowScreenCallback() override {
        // Rendering is switched on before the figure is chosen and off again in
        // ScreenClosedCallback, so the preview is not drawn behind other screens.
        _rendering->ActivateRendering();
        _rendering->SetRenderingObject(_objectTag);
    }

    void ScreenClosedCallback() override { _rendering->DeactivateRendering(); }

    KRInject<RenderingService> _rendering{*this};
    KRTag _objectTag;
    KR_DERIVED_FIELDS(ElementView, Required(_objectTag));
};

/// Turns the preview under a swipe, and lets it coast to a stop.
class PlayerRotatorElementView final : public SwipeElementView {
    /// Across only, and once more by the sensitivity, which the input service applies as well.
    Vec2 SwipeOf(Vec2 delta, Vec2 screen) const override { return {-delta.x / screen.x * _sensitivity, 0}; }

    KR_DERIVED_FIELDS(SwipeElementView, );
};

class StuffSortMethodChangeButtonView final : public ButtonView {
    // The click only asks for the change. The title and the grid both follow
    // StuffSortMethodChanged, so they also keep up with a change made elsewhere.
    void ButtonClick() override { _stuffService->SortMethodChange(); }

    KRInject<KRStuffService> _stuffService{*this};
};

class StuffSortMethodTitleElementView final : public ElementView {
    void PostInit() override {
        ElementView::PostInit();
        _stuffService->StuffSortMethodChanged.Subscribe(*this, [this] { UpdateView(); });
    }

    void ShowScreenCallback() override { UpdateView(); }

    void UpdateView() {
        _sortText->SetText(fmt::format(R"(<font-weight="900">{}</font-weight>)", _stuffService->GetSortMethodTitle()));
    }

    KRInject<KRStuffService> _stuffService{*this};
    Ref<Text> _sortText;
    KR_DERIVED_FIELDS(ElementView, Required(_sortText));
};

/// Shows its object on its screen while three copies could be merged.
class MergeAccessNotificationElementView final : public KRView {
    void PostInit() override {
        _uiService->OnShowScreen.Subscribe(*this, [this](const KRScreen& screen) {
            // The answer is read once for each showing of the target screen; other screens leave
            // the object as it is.
            if (screen == _targetScreen) _notifyObject->SetActive(_stuffService->CanMerge());
        });
    }

    KRInject<IKRUIService> _uiService{*this};
    KRInject<KRStuffService> _stuffService{*this};
    KRScreen _targetScreen;
    Ref<SceneObject> _notifyObject;
    KR_FIELDS(Required(_targetScreen), Required(_notifyObject));
};

/// The inventory's badge: something worn can go up a level, or three copies could be merged. Opening the inventory
/// hides it until the next change.
class InventoryPurchaseNotifierElementView final : public KRView {
    void PostInit() override {
        _uiService->OnShowScreen.Subscribe(*this, &InventoryPurchaseNotifierElementView::OnShowScreen);
        // Upgrades and merges depend on what the wallet holds, so any change of an item asks the
        // question again.
        _itemService->ItemChanged.Subscribe(*this, [this] { UpdateView(); });
    }

    void OnShowScreen(const KRScreen& screen) {
        if (screen == _targetScreen) {
            _notifierHolder->SetActive(false);
        } else {
            // Showing any other screen brings the badge back if its reason still holds, since
            // opening the inventory hides it without settling anything.
            UpdateView();
        }
    }

    void UpdateView() { _notifierHolder->SetActive(_stuffService->CanUpgrade() || _stuffService->CanMerge()); }

    KRInject<KRStuffService> _stuffService{*this};
    KRInject<IItemService<int>> _itemService{*this};
    KRInject<IKRUIService> _uiService{*this};
    KRScreen _targetScreen;
    Ref<SceneObject> _notifierHolder;
    KR_FIELDS(Required(_targetScreen), Required(_notifierHolder));
};

/// Points at the first gear of the list while its step is current.
class SelectStuffTutorialElementView final : public PointingTutorialElementView {
    Ref<InventoryContentControllerView> _inventoryContentControllerView;
    KR_DERIVED_FIELDS(PointingTutorialElementView, Required(_inventoryContentControllerView));

    Ref<RectTransform> FindTarget() const override {
        // With no gear on show there is nothing to point at, and an empty reference is returned
        // instead of reading a missing cell.
        const auto cell = _inventoryContentControllerView->GetFirstElement();
        return cell ? RectTransform::Of(cell->GetObject()) : Ref<RectTransform>{};
    }
};

}  // namespace

void RegisterInventoryViews(TypeRegistry& types) {
    types.Add<SelectStuffTutorialElementView, SelectStuffButtonView, InventoryStuffElementView,
              InventoryContentControllerView, StuffUpgradeElementView, InventoryEquippedStuffElementView,
              InventoryParameterElementView, InventoryElementView, PlayerRotatorElementView,
              StuffSortMethodChangeButtonView, StuffSortMethodTitleElementView, MergeAccessNotificationElementView,
              InventoryPurchaseNotifierElementView>();
}

}  // namespace game
