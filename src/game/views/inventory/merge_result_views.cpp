/*
 * Fills and plays the popup that follows a merge. Two events of KRStuffService feed it:
 * StuffMergeSelected passes slot changes to the panel while the merge is put together, and
 * StuffMerged hands the finished copy to the popup, which writes its texts and prepares its rows.
 * The screen callbacks then set the starting look and run the reveal, which depends on the hidden
 * rows and the row count that Fill left behind. The close button broadcasts an event and leaves
 * the closing to whoever listens.
 */
#include <cmath>
#include <limits>

#include "engine/animation/timeline_player.h"
#include "engine/assets/type_registry.h"
#include "engine/core/wait.h"
#include "engine/tween/tween.h"
#include "game/ids/events.h"
#include "game/views/inventory/inventory_views.h"
#include "game/views/inventory/stuff_cells.h"
#include "korvane/events/events_service.h"
#include "korvane/ui/button_view.h"
#include "korvane/ui/screen_animation_view.h"

namespace game {
namespace {

/// A copy that went into the merge, as it was.
class SelectedMergeResultStuffElementView final : public BaseStuffElementView {};

/// One parameter that the merge changed: before and after.
class MergeResultParameterView final : public KRView {
public:
    // Both values are read at the copy's present level, so they differ by rarity alone:
    // _currentValue shows the rarity one step below, which is the state before the merge, and
    // _nextValue the copy's own.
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
            // A slot number outside the array, or a copy that is no longer held, leaves the panel
            // as it was.
            if (slot < 0 || slot >= static_cast<int>(_selectedItems.size()) || !_stuffService->HasStuff(copy)) return;
            _selectedItems[slot]->SetupItem(copy);
            // The preview takes its rarity and level from the merge as a whole, not from the copy
            // that was just added.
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
    // Used twice: as the strength of the bounce and as its length in seconds.
    static constexpr float kPunch = 0.25f;

    void PostInit() override {
        ScreenAnimationView::PostInit();
        _stuffService->StuffMerged.Subscribe(*this, &MergeResultPopupView::Fill);
    }

    // Ends the last reveal before touching the objects, then sets the look that Animate turns
    // round at its end: _enableObjects hidden, _disableObjects visible.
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

    // Packs the improved parameters into the first rows with no gaps and keeps those rows
    // inactive, since AnimateParameters switches them on. With four rows and two improved
    // parameters, rows 0 and 1 are set up, _parametersCount becomes 2, and rows 2 and 3 are
    // cleared.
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
            // Improved parameters beyond the number of rows are left out.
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

    // Compares the copy with the same stuff one rarity lower at the same level. A parameter worth
    // zero now gets no row, and a Common copy has no lower rarity to compare with, so its other
    // parameters all pass.
    bool IsImproved(const StuffCopy& copy, const KRTag& parameter, Rarity rarity, int level) const {
        const float now = _stuffService->GetParameterValue(copy, parameter, level);
        if (now == 0) return false;
        if (rarity == Rarity::Common) return true;
        const auto previous = static_cast<Rarity>(static_cast<int>(rarity) - 1);
        const float before = _stuffService->GetParameterValue(copy.stuff, previous, parameter, level);
        // The tolerance grows with the values: for 100 before and 120 now it is 0.00012, far below
        // the change of 20. The second term keeps it above zero, so equal values fail the >= test.
        const float tolerance =
            std::max(1e-6f * std::max(std::abs(now), std::abs(before)), 8 * std::numeric_limits<float>::min());
        // The size of the change counts, not its direction.
        return std::abs(now - before) >= tolerance;
    }

    // The timeline is optional; without it the rows start at once. The objects are switched last,
    // after the final row has appeared.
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
            // The wait comes before the first row too, so at 0.3 seconds three rows appear at
            // about 0.3, 0.6 and 0.9. The bounce is not awaited and does not hold up the next row.
            co_await Delay(_parameterDelay);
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

}  // namespace

// ReceivedMergeStuffElementView, which the panel refers to, is registered by RegisterMergeViews
// instead.
void RegisterMergeResultViews(TypeRegistry& types) {
    types.Add<SelectedMergeResultStuffElementView, MergeResultParameterView, MergeResultPanelView, MergeResultPopupView,
              MergeResultCloseButtonView>();
}

}  // namespace game
