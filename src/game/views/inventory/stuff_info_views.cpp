/*
 * Draws the details of the selected gear copy and runs its equip, upgrade and rewarded upgrade
 * buttons. FollowSelection subscribes a view to the gear service, keeps the selected copy in the
 * view's own field and calls its Draw, while flags given at construction pick the further events
 * that draw again. The buttons do not touch the other views: they change the gear service, and
 * views hear of it through events. Parameter and ability rows do not follow the selection
 * themselves but are filled by the view that holds them.
 */
#include <algorithm>
#include <functional>

#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/core/wait.h"
#include "game/ids/events.h"
#include "game/ids/tags_groups.h"
#include "game/services/meta/reward_service.h"
#include "game/views/inventory/inventory_views.h"
#include "game/views/inventory/stuff_cells.h"
#include "korvane/events/events_service.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

std::string Bold(std::string_view text) { return fmt::format(R"(<font-weight="900">{}</font-weight>)", text); }

// Bits that can be joined: kOnUpgrade | kOnChange is 3 and passes both tests in FollowSelection.
// kOnSelect is 0 because a selection is followed whatever the flags.
enum Redraws { kOnSelect = 0, kOnUpgrade = 1, kOnChange = 2 };

/// Keeps `stuff` at the last selection and calls `draw` while it is owned: on a selection and, as `redraws` asks, on an
/// upgrade of it and on a change of what is worn. Everything ends with `owner`, which holds `stuff`.
void FollowSelection(Object& owner, StuffCopy& stuff, int redraws, KRStuffService& gear, IKREventsService& events,
                     const std::function<void()>& draw) {
    // Holds the copy by reference, to see the selection of the moment, and the drawing function by
    // value, as the parameter may be gone when an event comes. With nothing selected, or once the
    // copy is no longer owned, nothing is drawn and the view keeps its last look.
    const auto redraw = [&stuff, &gear, draw] {
        if (stuff.Exists() && gear.HasStuff(stuff)) draw();
    };
    gear.StuffSelected.Subscribe(owner, [&stuff, redraw](StuffCopy copy) {
        // Stored before drawing, since the Draw methods read the field and are not handed the
        // copy. A copy that is not owned still replaces the earlier selection.
        stuff = copy;
        redraw();
    });
    if (redraws & kOnUpgrade) {
        gear.StuffUpgraded.Subscribe(owner, [&stuff, redraw](StuffCopy copy) {
            // Upgrades of other copies are ignored.
            if (copy == stuff) redraw();
        });
    }
    // This listener gets no copy to compare, so each such event redraws the selection. That is
    // needed because putting on another copy can change whether the selected one is worn.
    if (redraws & kOnChange) events.AddListener(KREvents::Game__StuffChanged, owner, redraw);
}

/// A view of the selected copy.
class SelectedStuffElement : public KRView {
protected:
    explicit SelectedStuffElement(int redraws) : _redraws(redraws) {}

    void PostInit() override {
        FollowSelection(*this, _stuff, _redraws, *_stuffService, *_events, [this] { Draw(); });
    }
    virtual void Draw() = 0;

    // Counted from zero: views add 1 to show it, and also to ask for the price of the next level.
    int Level() const { return _stuffService->GetLevel(_stuff); }
    Rarity CopyRarity() const { return _stuffService->GetRarity(_stuff); }
    KRStuffsGroup Group() const { return _stuffService->GetStuffGroup(_stuff.stuff); }

    KRInject<KRStuffService> _stuffService{*this};
    KRInject<IKREventsService> _events{*this};
    // Written by FollowSelection alone; the derived views only read it.
    StuffCopy _stuff;

private:
    // Kept from construction until PostInit, where the subscriptions are made.
    int _redraws;
};

/// A button for the selected copy.
class SelectedStuffButton : public ButtonView {
protected:
    explicit SelectedStuffButton(int redraws) : _redraws(redraws) {}

    void PostInit() override {
        // The base button finishes its own set-up before any redraw can arrive.
        ButtonView::PostInit();
        FollowSelection(*this, _stuff, _redraws, *_stuffService, *_events, [this] { Draw(); });
    }
    // Empty by default, for buttons whose look does not depend on the copy but which still need
    // the selection kept up to date.
    virtual void Draw() {}

    KRInject<KRStuffService> _stuffService{*this};
    KRInject<IKREventsService> _events{*this};
    StuffCopy _stuff;

private:
    int _redraws;
};

class InventoryItemInfoElementView final : public SelectedStuffElement {
public:
    InventoryItemInfoElementView() : SelectedStuffElement(kOnUpgrade) {}

private:
    void Draw() override {
        _titleText->SetText(Bold(_stuffService->GetName(_stuff.stuff)));
        _descriptionText->SetText(_stuffService->GetDescription(_stuff.stuff));
        _levelText->SetText(fmt::format("{}: {}", _localization->GetTextByKey(_levelKey), Level() + 1));
        // Being shown here counts as being seen, so the copy loses its mark as new.
        _stuffService->SetNew(_stuff, false);
    }

    KRInject<IKRLocalizationService> _localization{*this};
    Ref<Text> _titleText;
    Ref<Text> _descriptionText;
    KRLocalizationKey _levelKey;
    Ref<Text> _levelText;
    KR_FIELDS(Required(_titleText), Required(_descriptionText), Required(_levelKey), Required(_levelText));
};

// Shows nothing that depends on the level, so it follows selections alone.
class IconInfoElementView final : public SelectedStuffElement {
public:
    IconInfoElementView() : SelectedStuffElement(kOnSelect) {}

private:
    void Draw() override {
        _groupIconImage->SetSprite(_stuffService->GetIconType(Group()));
        _backgroundImage->SetSprite(_viewsService->GetRarityCellBackground(CopyRarity()));
        _stuffIconImage->SetSprite(_stuffService->GetIcon(_stuff.stuff));
    }

    KRInject<ViewsService> _viewsService{*this};
    Ref<Image> _stuffIconImage;
    Ref<Image> _groupIconImage;
    Ref<Image> _backgroundImage;
    KR_FIELDS(Required(_stuffIconImage), Required(_groupIconImage), Required(_backgroundImage));
};

class RarityInfoElementView final : public SelectedStuffElement {
public:
    RarityInfoElementView() : SelectedStuffElement(kOnSelect) {}

private:
    void Draw() override {
        _title->SetText(_viewsService->GetRarityText(CopyRarity()));
        _background->SetSprite(_viewsService->GetRarityTextBackground(CopyRarity()));
    }

    KRInject<ViewsService> _viewsService{*this};
    Ref<Text> _title;
    Ref<Image> _background;
    KR_FIELDS(Required(_title), Required(_background));
};

/// The blueprints owned against those that the next level needs; at the last level, those owned alone.
class BlueprintInfoElementView final : public SelectedStuffElement {
public:
    BlueprintInfoElementView() : SelectedStuffElement(kOnUpgrade) {}

private:
    void Draw() override {
        // The blueprint depends on the group alone, so all copies of one group draw on the same
        // count.
        const KRTag blueprint = _stuffService->GetBlueprintTagByStuffGroup(Group());
        const int have = _itemService->Get(blueprint);
        // A copy at stored level 4 asks for the price of level 5. At the last level the answer is
        // kNoPrice, which must not be compared or printed as a number.
        const int need = _stuffService->GetPriceForNextLevel(KRTagsGroups::Blueprints, Level() + 1);
        const bool isPriced = need != KRStuffService::kNoPrice;
        _icon->SetSprite(_itemService->GetIcon(blueprint));
        const std::string value = isPriced ? fmt::format("{}/{}", have, need) : ToText(have);
        _description->SetText(_stuffService->GetBlueprintCountString(blueprint, value));
        // Having 12 of 20 reads 12/20 in the colour for a shortage, while 20 of 20 is already
        // enough. Without a price the count stands alone and is never shown as short.
        _description->SetColor(isPriced && have < need ? _notEnoughColor : _enoughColor);
    }

    KRInject<IItemService<int>> _itemService{*this};
    Ref<Image> _icon;
    Ref<Text> _description;
    // Both colours are white until set, and then a shortage looks like any other count.
    Color _enoughColor = kWhite;
    Color _notEnoughColor = kWhite;
    KR_FIELDS(Required(_icon), Required(_description), _enoughColor, _notEnoughColor);
};

/// One parameter: its value now and at the next level, or its final value.
class StuffParameterInfoElementView final : public KRView {
public:
    void SetupParameter(StuffCopy copy, const KRTag& parameter) {
        _stuff = copy;
        _parameterTag = parameter;
        _icon->SetSprite(_viewsService->GetParameterIcon(parameter));
        _description->SetText(_viewsService->GetParameterName(parameter));
        const int level = _stuffService->GetLevel(copy);
        const std::string now = _stuffService->GetParameterView(copy, parameter, level);
        // Levels run from 0 to the maximum less one: with a maximum of 10, level 8 still has a
        // next level and level 9 has none.
        const bool hasNext = level < _stuffService->GetMaxLevel(copy) - 1;
        const std::string next = hasNext ? _stuffService->GetParameterView(copy, parameter, level + 1) : now;
        // Compares the texts as shown, not the numbers, so a gain too small to alter the text
        // appears as a single value instead of two equal ones.
        const bool changes = hasNext && !EqualsIgnoringCase(now, next);
        _valueContainer->SetActive(changes);
        // The opposite of the line above, so exactly one of the two containers shows.
        _maxContainer->SetActive(!changes);
        if (changes) {
            _currentValue->SetText(now);
            _nextValue->SetText(next);
        } else {
            _maxValue->SetText(now);
        }
    }

    // Forgets the copy and the parameter but leaves the pictures and texts, so the caller hides
    // the row as well.
    void ResetParameter() {
        _stuff = {};
        _parameterTag = {};
    }

private:
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
        return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
    }

    KRInject<KRStuffService> _stuffService{*this};
    KRInject<ViewsService> _viewsService{*this};
    Ref<Image> _icon;
    Ref<Text> _description;
    Ref<Text> _currentValue;
    Ref<Text> _nextValue;
    Ref<Text> _maxValue;
    Ref<SceneObject> _valueContainer;
    Ref<SceneObject> _maxContainer;
    KR_FIELDS(Required(_icon), Required(_description), Required(_currentValue), Required(_nextValue),
              Required(_maxValue), Required(_valueContainer), Required(_maxContainer));

    StuffCopy _stuff;
    KRTag _parameterTag;
};

/// The visible, non-zero parameters of the copy, in the database's order, as many as there are rows.
class StuffParametersInfoControllerView final : public SelectedStuffElement {
public:
    StuffParametersInfoControllerView() : SelectedStuffElement(kOnUpgrade) {}

private:
    void Draw() override {
        // Counts filled rows apart from the position in the parameter list, so skipped parameters
        // leave no gap: if the second of three is zero, the first and third take rows 0 and 1.
        std::size_t row = 0;
        for (const KRTag& parameter : _stuffService->GetParameters(_stuff.stuff)) {
            if (row >= _parameters.size()) break;
            if (!_viewsService->GetParameterVisibility(parameter)) continue;
            // Judged at the present level. As an upgrade draws again, a parameter that becomes
            // non-zero then gains a row.
            if (_stuffService->GetParameterValue(_stuff, parameter, Level()) == 0) continue;
            // An earlier copy with fewer parameters may have left this row hidden.
            _parameters[row]->GetObject().SetActive(true);
            _parameters[row]->SetupParameter(_stuff, parameter);
            ++row;
        }
        // Clears the rows that an earlier copy filled and this one does not need.
        for (; row < _parameters.size(); ++row) {
            _parameters[row]->ResetParameter();
            _parameters[row]->GetObject().SetActive(false);
        }
    }

    KRInject<ViewsService> _viewsService{*this};
    std::vector<Ref<StuffParameterInfoElementView>> _parameters;
    KR_FIELDS(_parameters);
};

/// What the gear type grants at one rarity, locked while the copy is below it.
class AbilityInfoElementView final : public KRView {
public:
    void Select(StuffCopy copy) {
        const Abilities& abilities = _stuffService->GetRarityAbilities(copy.stuff, _rarity);
        // Only the first ability of the rarity is described, and a rarity without abilities gives
        // an empty text.
        _descriptionText->SetText(abilities.empty() ? "" : abilities.front()->GetDescription());
        // Relies on the Rarity values rising in order: the lock goes once the copy reaches this
        // row's rarity and stays off above it.
        _lock->SetActive(_stuffService->GetRarity(copy) < _rarity);
    }

    void UpdateSize() {
        RectTransform& rect = RectTransform::Of(GetObject());
        // The height follows the text at its present width but not below the minimum: with a
        // minimum of 48, a text of 30 gives 48 and one of 70 gives 70. The text must be laid out
        // before this is called.
        rect.SetHeight(std::max(_minHeight, _descriptionText->ContentHeight(_descriptionText->GetRect().Width())));
    }

private:
    // The colour depends on the row's own rarity, not on the copy, so setting it once is enough.
    void PostInit() override { _descriptionText->SetColor(_viewsService->GetRarityTextColor(_rarity)); }

    KRInject<KRStuffService> _stuffService{*this};
    KRInject<ViewsService> _viewsService{*this};
    game::Rarity _rarity = game::Rarity::Common;
    Ref<Text> _descriptionText;
    Ref<SceneObject> _lock;
    float _minHeight = 48;  ///< Interface units.
    KR_FIELDS(_rarity, Required(_descriptionText), Required(_lock), _minHeight);
};

class AbilitiesInfoContainerView final : public SelectedStuffElement {
public:
    AbilitiesInfoContainerView() : SelectedStuffElement(kOnUpgrade) {}

private:
    void Draw() override {
        // Drops an earlier Lay that still waits for its frame, so that quick selections do not
        // each lay out the container.
        _redraw.End();
        Lay(_redraw, _stuff);
    }

    // Works in two steps, as a row's height can be measured only after its new text is laid out.
    // The scope passed in bounds the task's life, and the copy is passed by value so that it does
    // not hang on the field.
    Task<> Lay(Scope&, StuffCopy copy) {
        for (const auto& row : _abilities) row->Select(copy);
        co_await NextFrame();  // The texts are laid out by then.
        for (const auto& row : _abilities) row->UpdateSize();
        // The rows have just changed height, so the container has to place them again.
        _containerLayout->GetRect().ForceLayout();
        _containerLayout->GetRect().MarkLayoutDirty();
    }

    Ref<LayoutGroup> _containerLayout;
    std::vector<Ref<AbilityInfoElementView>> _abilities;
    KR_FIELDS(Required(_containerLayout), _abilities);

    Scope _redraw;
};

class EquipStuffElementView final : public SelectedStuffElement {
public:
    EquipStuffElementView() : SelectedStuffElement(kOnChange) {}

private:
    void Draw() override {
        // Offers to take the copy off only if it is worn and its slot may stay empty. A worn copy
        // in a slot that must be filled keeps the equip text.
        const bool isRemovable = _stuffService->CanSlotBeEmpty(Group()) && _stuffService->IsEquip(_stuff);
        _equipText->SetText(Bold(_localization->GetTextByKey(isRemovable ? _unequipKey : _equipKey)));
    }

    KRInject<IKRLocalizationService> _localization{*this};
    KRLocalizationKey _equipKey;
    KRLocalizationKey _unequipKey;
    Ref<Text> _equipText;
    KR_FIELDS(Required(_equipKey), Required(_unequipKey), Required(_equipText));
};

class EquipStuffButtonView final : public SelectedStuffButton {
public:
    // Draws nothing of its own; following the selection just keeps the copy that a tap acts on.
    EquipStuffButtonView() : SelectedStuffButton(kOnSelect) {}

private:
    void PreButtonClick() override {
        // The ownership test in FollowSelection guards drawing only, so a tap has to ask again:
        // the copy may have gone since it was selected.
        if (!_stuff.Exists() || !_stuffService->HasStuff(_stuff)) return;
        // Asked at the moment of the tap, so the same button puts the copy on and takes it off.
        if (_stuffService->IsEquip(_stuff)) {
            _stuffService->Unequip(_stuff, false, true);
        } else {
            _stuffService->Equip(_stuff);
        }
    }
};

/// A group that can be left empty has both buttons; one that cannot shows the single one for what is worn.
class InventoryInfoButtonsControllerView final : public SelectedStuffElement {
public:
    InventoryInfoButtonsControllerView() : SelectedStuffElement(kOnChange) {}

private:
    void Draw() override {
        const bool isBoth = _stuffService->CanSlotBeEmpty(Group());
        // A copy that is not worn gets the container with both buttons even where the slot cannot
        // be empty, since it can still be put on.
        const bool isSingle = !isBoth && _stuffService->IsEquip(_stuff);
        _buttonsContainer->SetActive(!isSingle);
        _singleButtonContainer->SetActive(isSingle);
    }

    Ref<SceneObject> _buttonsContainer;
    Ref<SceneObject> _singleButtonContainer;
    KR_FIELDS(Required(_buttonsContainer), Required(_singleButtonContainer));
};

/// The cash button, the reward button when only the cash is short, or the mark of the last level.
class UpgradeStuffElementView final : public SelectedStuffElement {
public:
    UpgradeStuffElementView() : SelectedStuffElement(kOnUpgrade) {}

private:
    void Draw() override {
        // With a maximum of 10, stored level 9 is the last, as 9 + 1 reaches 10.
        const bool isLast = Level() + 1 >= _stuffService->GetMaxLevel(_stuff);
        // Excludes the last level, so exactly one of the three containers shows. If blueprints are
        // short the ordinary upgrade container stays, whatever the cash.
        const bool isRewarded =
            !isLast && _stuffService->HasBlueprintsForUpdate(_stuff) && !_stuffService->HasCashForUpdate(_stuff);
        _upgradeContainer->SetActive(!isLast && !isRewarded);
        _rewardContainer->SetActive(isRewarded);
        _maxContainer->SetActive(isLast);
        // There is no next price at the last level, so the cost text is left alone.
        if (!isLast) _costText->SetText(ToText(_stuffService->GetPriceForNextLevel(KRTagsGroups::Items, Level() + 1)));
    }

    Ref<SceneObject> _upgradeContainer;
    Ref<SceneObject> _rewardContainer;
    Ref<SceneObject> _maxContainer;
    Ref<Text> _costText;
    KR_FIELDS(Required(_upgradeContainer), Required(_rewardContainer), Required(_maxContainer), Required(_costText));
};

class UpgradeStuffButtonView final : public SelectedStuffButton {
public:
    UpgradeStuffButtonView() : SelectedStuffButton(kOnUpgrade) {}

private:
    void Draw() override { _button->SetInteractable(_stuffService->CanUpgrade(_stuff)); }

    /// A tap that the button's look has not caught up with yet spends nothing it cannot.
    void ButtonClick() override {
        if (_stuff.Exists() && _stuffService->HasStuff(_stuff) && _stuffService->CanUpgrade(_stuff)) {
            // The reward button passes true here instead, for an upgrade that does not take the
            // cash.
            _stuffService->Upgrade(_stuff, false);
        }
    }
};

/// Upgrades without the cash, once the reward is granted.
class UpgradeStuffRewardButtonView final : public SelectedStuffButton {
public:
    UpgradeStuffRewardButtonView() : SelectedStuffButton(kOnSelect) {}

private:
    // The same conditions under which UpgradeStuffElementView shows its reward container; the two
    // must change together.
    bool IsRewardable(const StuffCopy& copy) const {
        return copy.Exists() && _stuffService->HasStuff(copy) && !_stuffService->IsMaxLevel(copy) &&
               _stuffService->HasBlueprintsForUpdate(copy) && !_stuffService->HasCashForUpdate(copy);
    }

    void ButtonClick() override {
        if (!IsRewardable(_stuff) || _isWaiting) return;
        // Set before the request, because a callback that ran at once would clear it first and
        // leave the button blocked.
        _isWaiting = true;
        // The selection may move on while the advertisement plays, and the reward belongs to the
        // copy that was tapped.
        const StuffCopy copy = _stuff;
        // Both callbacks clear the waiting flag, so the button works again whichever of them runs,
        // but only the first upgrades.
        _rewards->GetReward(_rewardTag,
                            {*this,
                             [this, copy] {
                                 _isWaiting = false;
                                 // Checked again because the copy may have been lost or upgraded,
                                 // or its blueprints spent, in the meantime. Cash is left out on
                                 // purpose of the check at the tap: a player who has gained enough
                                 // since then still gets the upgrade.
                                 if (_stuffService->HasStuff(copy) && !_stuffService->IsMaxLevel(copy) &&
                                     _stuffService->HasBlueprintsForUpdate(copy)) {
                                     _stuffService->Upgrade(copy, true);
                                 }
                             }},
                            {*this, [this] { _isWaiting = false; }});
    }

    KRInject<RewardService> _rewards{*this};
    KRTag _rewardTag;
    KR_DERIVED_FIELDS(ButtonView, Required(_rewardTag));

    bool _isWaiting = false;  ///< An advertisement is on: a second tap must not ask for another.
};

}  // namespace

// The views sit in an unnamed namespace, so other source files cannot name them, and a new one has
// to be added to this list to be registered.
void RegisterStuffInfoViews(TypeRegistry& types) {
    types.Add<InventoryItemInfoElementView, IconInfoElementView, RarityInfoElementView, BlueprintInfoElementView,
              StuffParameterInfoElementView, StuffParametersInfoControllerView, AbilityInfoElementView,
              AbilitiesInfoContainerView, EquipStuffElementView, EquipStuffButtonView,
              InventoryInfoButtonsControllerView, UpgradeStuffElementView, UpgradeStuffButtonView,
              UpgradeStuffRewardButtonView>();
}

}  // namespace game
