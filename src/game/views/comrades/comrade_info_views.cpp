/*
 * Shows the selected comrade's details and offers the next level for cash or for a reward. A
 * selection reaches the views in two ways: some listen to ComradeSelected themselves, and the
 * panel passes the comrade on to the card parts gathered below it through Setup. An upgrade goes
 * to KRComradeService, whose ComradeUpgraded event makes the views read levels, values and costs
 * again. The lobby's notifier stands apart from the selection and checks a list of comrades of its
 * own.
 */
#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/core/wait.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ids/tags.h"
#include "game/services/core/views_service.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/reward_service.h"
#include "game/views/comrades/comrade_card.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

// Names the item that pays for upgrades in one place, so the price checks of the views and of the
// reward button look at the same balance.
int Cash(const IItemService<int>& wallet) { return wallet.Get(KRTags::Items__Cash); }

/// Whether the comrade's next level is there and the wallet pays for it.
bool CanPayUpgrade(const KRComradeService& comrades, const IItemService<int>& wallet, const KRComrade& comrade) {
    // The next level is checked first, so no cost is asked for when there is none. The cost is
    // looked up by the level the comrade has now, not the one to be reached. An exact amount is
    // enough: at a cost of 500, 500 pays and 499 does not.
    return comrades.ExistUpgrade(comrade) && Cash(wallet) >= comrades.GetUpgradeCost(comrades.GetLevel(comrade));
}

/// The panel of the selected comrade: every card part below it gets the comrade at each selection.
class ComradeInfoControllerView final : public KRView {
    KRInject<KRComradeService> _comradeService{*this};
    ComradeSetups _comradeSetups;
    KRComrade _comrade;

    // Gathered ahead of the subscription in PostInit, so the list is filled when the first
    // selection arrives.
    void Init() override { _comradeSetups = GatherComradeSetups(GetObject(), Inactive::Skip); }

    void PostInit() override {
        _comradeService->ComradeSelected.Subscribe(*this, [this] {
            _comrade = _comradeService->GetSelectedComrade();
            SetupAll(_comradeSetups, _comrade);
        });
    }
};

/// One parameter: its value now and at the next level, or one value where they are the same or no level follows.
class ComradeParameterInfoElementView final : public KRView {
public:
    // Both values are stored before drawing, because UpdateView and ValueAt read them from the
    // fields.
    void SetupParameter(KRComrade comrade, KRTag parameterTag) {
        _comrade = comrade;
        _parameterTag = parameterTag;
        UpdateView();
    }
    // Forgets the comrade and the parameter but leaves the texts and the icon as they are. The
    // owner hides the row right after, so the old content does not show.
    void ResetParameter() {
        _comrade = {};
        _parameterTag = {};
    }

private:
    KRInject<KRComradeService> _comradeService{*this};
    KRInject<ViewsService> _viewsService{*this};
    Ref<Image> _iconImage;
    Ref<Text> _titleText;
    Ref<Text> _currentValueText;
    Ref<Text> _nextValueText;
    Ref<Text> _maxValueText;
    Ref<SceneObject> _valueContainerObject;
    Ref<SceneObject> _maxContainerObject;
    KR_FIELDS(Required(_iconImage), Required(_titleText), Required(_currentValueText), Required(_nextValueText),
              Required(_maxValueText), Required(_valueContainerObject), Required(_maxContainerObject));

    KRComrade _comrade;
    KRTag _parameterTag;

    void UpdateView() const {
        _iconImage->SetSprite(_viewsService->GetParameterIcon(_parameterTag));
        _titleText->SetText(_viewsService->GetParameterName(_parameterTag));
        // A comrade who has not joined has no level of their own yet, so the value of level 0, the
        // first one, stands alone.
        if (!_comradeService->IsUnlock(_comrade)) return ShowSingle(ValueAt(0));
        const int level = _comradeService->GetLevel(_comrade);
        const std::string current = ValueAt(level);
        // Levels count from zero, so the last one is the maximum less one. With a maximum of 10,
        // level 8 still compares itself with level 9, while level 9 shows a single value.
        if (level < _comradeService->GetMaxLevel(_comrade) - 1) {
            const std::string next = ValueAt(level + 1);
            // The texts are compared, not the numbers behind them: a gain too small to change what
            // is displayed would otherwise show the same value twice.
            if (!EqualsIgnoringCase(current, next)) {
                _valueContainerObject->SetActive(true);
                _maxContainerObject->SetActive(false);
                _currentValueText->SetText(current);
                _nextValueText->SetText(next);
                return;
            }
        }
        ShowSingle(current);
    }

    // The value as display text; the level is zero-based, as in UpdateView.
    std::string ValueAt(int level) const { return _comradeService->GetParameterView(_comrade, _parameterTag, level); }

    // The counterpart of the two-value branch above: each sets both containers, so a row reused
    // for another parameter never shows the two together.
    void ShowSingle(const std::string& value) const {
        _valueContainerObject->SetActive(false);
        _maxContainerObject->SetActive(true);
        _maxValueText->SetText(value);
    }
};

/// The rows of the selected comrade's shown parameters, top to bottom; rows left over are hidden.
class ComradeParametersInfoControllerView final : public KRView {
    KRInject<KRComradeService> _comradeService{*this};
    KRInject<ViewsService> _viewsService{*this};
    // The rows in display order. Their number caps how many parameters can be shown.
    std::vector<Ref<ComradeParameterInfoElementView>> _parameters;
    KR_FIELDS(_parameters);

    KRComrade _comrade;

    void PostInit() override {
        _comradeService->ComradeSelected.Subscribe(*this, [this] {
            _comrade = _comradeService->GetSelectedComrade();
            UpdateView();
        });
        _comradeService->ComradeUpgraded.Subscribe(*this, [this] {
            // The event does not say who went up a level, so the redraw is limited to the case
            // where this view's comrade is still the selected one.
            if (_comrade == _comradeService->GetSelectedComrade()) UpdateView();
        });
    }

    void UpdateView() const {
        std::size_t row = 0;
        // With no comrade set the row counter stays at zero, and the loop at the end hides every
        // row.
        if (_comrade.IsSet()) {
            for (const KRTag& tag : _comradeService->GetParametersTag(_comrade)) {
                // Parameters beyond the last row are left out rather than written past the end of
                // the list.
                if (row >= _parameters.size()) break;
                // A skipped parameter does not advance the row, so no gap appears. If the second
                // of three is zero, the first takes row 0 and the third takes row 1.
                if (!_viewsService->GetParameterVisibility(tag) ||
                    _comradeService->GetCurrentParameterValue(_comrade, tag) == 0)
                    continue;
                _parameters[row]->GetObject().SetActive(true);
                _parameters[row]->SetupParameter(_comrade, tag);
                ++row;
            }
        }
        // Starts where the filling stopped: with 5 rows and 2 parameters shown, rows 2 to 4 are
        // reset and hidden. They may hold values of the comrade selected before.
        for (; row < _parameters.size(); ++row) {
            _parameters[row]->ResetParameter();
            _parameters[row]->GetObject().SetActive(false);
        }
    }
};

/// Which way up is open: for cash, for a reward, or none at the top level or before the comrade joins.
class UpgradeComradeElementView final : public KRView, public IComradeSetup {
    KRInject<KRComradeService> _comradeService{*this};
    KRInject<IItemService<int>> _itemService{*this};
    Ref<SceneObject> _upgradeContainerObject;
    Ref<SceneObject> _rewardContainerObject;
    Ref<SceneObject> _maxContainerObject;
    Ref<Text> _costText;
    KR_FIELDS(Required(_upgradeContainerObject), Required(_rewardContainerObject), Required(_maxContainerObject),
              Required(_costText));

    KRComrade _comrade;

    void PostInit() override {
        _comradeService->ComradeUpgraded.Subscribe(*this, [this] {
            if (_comrade == _comradeService->GetSelectedComrade()) UpdateView();
        });
    }

    void Setup(KRComrade comrade) override {
        _comrade = comrade;
        // A card part can be given its comrade before its services are injected. The comrade is
        // then just kept, as drawing needs those services.
        if (IsInjected()) UpdateView();
    }

    void UpdateView() const {
        if (!_comrade.IsSet()) return;
        const bool isUnlocked = _comradeService->IsUnlock(_comrade);
        // Each condition builds on the one before, so at most one of the three containers is on,
        // and none for a comrade who has not joined. With a next level at 500 and 300 in cash, the
        // reward container shows; with 500 in cash, the upgrade container does.
        const bool hasNext = isUnlocked && _comradeService->ExistUpgrade(_comrade);
        const bool canPay = hasNext && CanPayUpgrade(*_comradeService, *_itemService, _comrade);
        _upgradeContainerObject->SetActive(canPay);
        _rewardContainerObject->SetActive(hasNext && !canPay);
        _maxContainerObject->SetActive(isUnlocked && !hasNext);
        // The price is written just when its container is on; otherwise the old text stays, out of
        // sight.
        if (canPay)
            _costText->SetText(Format("{0}", _comradeService->GetUpgradeCost(_comradeService->GetLevel(_comrade))));
    }
};

/// Pays the next level in cash. It can be pressed only while the wallet covers it.
class UpgradeComradeButtonView final : public ButtonView, public IComradeSetup {
    KRInject<KRComradeService> _comradeService{*this};
    KRInject<IItemService<int>> _itemService{*this};
    KRComrade _comrade;

    void PostInit() override {
        _comradeService->ComradeSelected.Subscribe(*this, [this] {
            _comrade = _comradeService->GetSelectedComrade();
            UpdateView();
        });
        _comradeService->ComradeUpgraded.Subscribe(*this, [this] {
            if (_comrade.IsSet() && _comrade == _comradeService->GetSelectedComrade()) UpdateView();
        });
    }

    void Setup(KRComrade comrade) override { RefreshWhenInjected(comrade); }

    // Waits for injection instead of skipping the redraw, so a comrade given early still sets the
    // button's state. The comrade is stored before the wait: if two calls come in early, both
    // resume with the later one.
    Task<> RefreshWhenInjected(KRComrade comrade) {
        _comrade = comrade;
        co_await WaitUntil([this] { return IsInjected(); });
        UpdateView();
    }

    void UpdateView() const {
        // Without a button or a comrade there is nothing to set, and the button keeps its state.
        if (_button && _comrade.IsSet())
            _button->SetInteractable(CanPayUpgrade(*_comradeService, *_itemService, _comrade));
    }

    void ButtonClick() override {
        // The false marks an upgrade that is paid for; the reward button passes true.
        if (_comrade.IsSet()) _comradeService->Upgrade(_comrade, false);
    }
};

/// The next level for a reward, when the cash falls short: the comrade is the one selected, whatever the card says.
class UpgradeComradeRewardButtonView final : public ButtonView, public IComradeSetup {
    KRInject<KRComradeService> _comradeService{*this};
    KRInject<IItemService<int>> _itemService{*this};
    KRInject<RewardService> _rewardService{*this};
    KRTag _rewardTag;
    KR_DERIVED_FIELDS(ButtonView, Required(_rewardTag));

    KRComrade _comrade;

    void Setup(KRComrade) override {
        // The argument is ignored in favour of the service's selection. Before injection the
        // service cannot be asked, and the comrade stays as it was.
        if (IsInjected()) _comrade = _comradeService->GetSelectedComrade();
    }

    void ButtonClick() override {
        if (!_comrade.IsSet() || !_comradeService->ExistUpgrade(_comrade)) return;
        // The cash is checked again at the click, since it may have grown since the button was
        // shown. Once it covers the cost, the click does nothing and the upgrade is left to the
        // cash button.
        if (Cash(*_itemService) >= _comradeService->GetUpgradeCost(_comradeService->GetLevel(_comrade))) return;
        // The upgrade runs from the reward's callback, not from the click. The callback holds its
        // own copy of the comrade, so another selection made in the meantime cannot change who
        // goes up a level.
        _rewardService->GetReward(_rewardTag,
                                  {*this, [this, comrade = _comrade] { _comradeService->Upgrade(comrade, true); }});
    }
};

/// The lobby's mark that one of the watched comrades can go up a level. It is put out while their screen shows.
class ComradesPurchaseNotifierElementView final : public KRView {
    KRInject<KRComradeService> _comradeService{*this};
    KRInject<IItemService<int>> _itemService{*this};
    KRInject<IKRUIService> _uiService{*this};
    KRScreen _targetScreen;
    // The comrades to watch, set as a field and independent of the selection.
    std::vector<KRComrade> _comrades;
    Ref<SceneObject> _notifierHolder;
    KR_FIELDS(Required(_targetScreen), _comrades, Required(_notifierHolder));

    void PostInit() override {
        // Any item triggers the check, not just cash; the tag is not looked at.
        _itemService->ItemChanged.Subscribe(*this, [this](const KRTag&) { UpdateView(); });
        _comradeService->ComradeUpgraded.Subscribe(*this, [this] { UpdateView(); });
        _uiService->OnShowScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) {
                _notifierHolder->SetActive(false);
            } else {
                UpdateView();
            }
        });
    }

    void UpdateView() const {
        // The first comrade who can go up switches the mark on and ends the search; the early
        // return keeps a later one from switching it off again. If the second of three can, the
        // mark is set off, then on, and the third is not asked.
        for (const KRComrade& comrade : _comrades) {
            const bool canUpgrade = _comradeService->ExistUpgrade(comrade) && _comradeService->IsUnlock(comrade) &&
                                    _comradeService->CanUpgrade(comrade);
            _notifierHolder->SetActive(canUpgrade);
            if (canUpgrade) return;
        }
    }
};

}  // namespace

// Each view of this group has to be listed here to be known to the registry, the lobby's notifier
// included.
void RegisterComradeInfoViews(TypeRegistry& types) {
    types.Add<ComradeInfoControllerView, ComradeParameterInfoElementView, ComradeParametersInfoControllerView,
              UpgradeComradeElementView, UpgradeComradeButtonView, UpgradeComradeRewardButtonView,
              ComradesPurchaseNotifierElementView>();
}

}  // namespace game
