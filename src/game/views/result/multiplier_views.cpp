/*
 * Runs the bar on which the player stops an arrow to multiply the cash of a mission. While the
 * screen is up, the arrow sweeps and writes the multiplier below it to TemporaryItemService each
 * frame, and the claim button shows the resulting cash. A tap preselects, which freezes arrow and
 * number; once the reward is granted the multiplier is selected, the label pops up and the reward
 * button disappears. The views do not call one another: the service holds the shared state, and
 * its two events carry the steps.
 */
#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/services/meta/temporary_item_service.h"
#include "game/views/result/result_views.h"
#include "game/views/rewards/reward_claim_button_view.h"

namespace game {
namespace {

/// A view that acts for one screen, hearing of its shows and closes itself.
class ResultScreenView : public KRView {
protected:
    // A subclass with its own PostInit must call this one, or its OnShow and OnClose are not
    // reached.
    void PostInit() override {
        _uiService->OnShowScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) OnShow();
        });
        _uiService->OnCloseScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) OnClose();
        });
    }

    virtual void OnShow() {}
    virtual void OnClose() {}

    KRInject<IKRUIService> _uiService{*this};
    KRInject<TemporaryItemService> _temporaryItems{*this};
    KRScreen _targetScreen;
    KR_FIELDS(Required(_targetScreen));
};

/// Sweeps an arrow to and fro over segments of multipliers, and tells the loot which one it points at.
class BarMultiplierElementView final : public ResultScreenView {
    static constexpr int kSegments = 5;

    Ref<SceneObject> _arrowHolder;
    std::vector<Ref<SceneObject>> _arrowPoints;  ///< Left to right: the ends of the sweep, and the borders between.
    float _arrowMovementSpeed = 0.8f;            ///< Sweeps per second.
    std::vector<float> _multipliers;             ///< One for each segment, left to right.
    KR_DERIVED_FIELDS(ResultScreenView, Required(_arrowHolder), _arrowPoints, _arrowMovementSpeed, _multipliers);

    bool _isActivated = false;
    bool _isMovingToRight = true;
    float _currentLerpValue = 0;
    float _currentXPosition = 0;

    // The lookup reads points 1 to 4 as borders, so five points suffice for it; the last point is
    // also the right end of the sweep. Multipliers are indexed 0 to 4 and must match the segments
    // exactly.
    void OnLoaded(const Json& source) {
        if (_arrowPoints.size() < kSegments) source.Fail("a bar needs {} arrow points at least", kSegments);
        if (_multipliers.size() != kSegments) source.Fail("a bar needs {} multipliers", kSegments);
    }

    void PostInit() override {
        ResultScreenView::PostInit();
        // From here OnUpdate returns early, so the multiplier written last stays in the service
        // until the reward arrives.
        _temporaryItems->MultiplierPreselected.Subscribe(*this, [this] { _isActivated = false; });
    }

    void OnShow() override {
        // Starts again from the left end, as an earlier show may have stopped the arrow anywhere.
        _arrowHolder->SetPosition(_arrowPoints.front()->Position());
        _currentLerpValue = 0;
        _isMovingToRight = true;
        _isActivated = true;
    }

    void OnClose() override { _isActivated = false; }

    // The order matters: the sweep moves the value, the value places the arrow, and the multiplier
    // is read from where the arrow now stands. At 0.8 sweeps per second, one pass takes 1.25
    // seconds.
    void OnUpdate() override {
        if (!_isActivated) return;
        Sweep(_arrowMovementSpeed * Time::Delta());
        const Vec3 first = _arrowPoints.front()->Position();
        const Vec3 last = _arrowPoints.back()->Position();
        _arrowHolder->SetPosition(first + (last - first) * std::clamp(_currentLerpValue, 0.0f, 1.0f));
        _temporaryItems->SetCurrentMultiplier(GetCurrentMultiplier());
    }

    // Overshoot is cut off at the ends, not carried into the way back: 0.99 plus a step of 0.016
    // becomes 1, and the next such step gives 0.984.
    void Sweep(float step) {
        _currentLerpValue += _isMovingToRight ? step : -step;
        if (_isMovingToRight && _currentLerpValue >= 1) {
            _currentLerpValue = 1;
            _isMovingToRight = false;
        } else if (!_isMovingToRight && _currentLerpValue <= 0) {
            _currentLerpValue = 0;
            _isMovingToRight = true;
        }
    }

    /// A border belongs to the segment on its right.
    float GetCurrentMultiplier() {
        // Counts the borders that the arrow has reached, which needs the points in order from left
        // to right. With points at x = 0, 10, 20, 30, 40 and 50, an arrow at 20 is in segment 2,
        // and one at 50 stays in segment 4 because the loop ends there.
        _currentXPosition = _arrowHolder->Position().x;
        int segment = 0;
        while (segment < kSegments - 1 && _currentXPosition >= _arrowPoints[segment + 1]->Position().x) ++segment;
        return _multipliers[segment];
    }
};

class MultiplierLabelElementView final : public ResultScreenView {
    Ref<Text> _multiplierText;
    float _showDelayTime = 0.2f;  ///< Seconds.
    float _showTime = 0.4f;       ///< Seconds.
    KR_DERIVED_FIELDS(ResultScreenView, _multiplierText, _showDelayTime, _showTime);

    void PostInit() override {
        ResultScreenView::PostInit();
        _temporaryItems->MultiplierSelected.Subscribe(*this, [this] { ShowLabel(); });
    }

    // Shrinks the label of an earlier show to nothing until a multiplier is selected again.
    void OnShow() override { GetObject().SetLocalScale(kZero); }

    void ShowLabel() {
        // Rounds to two decimals after widening, because a float such as 1.2 becomes 1.2000000477
        // as a double and would be printed with all its digits. Rounded, it reads "x1.2".
        const double multiplier =
            std::nearbyint(static_cast<double>(_temporaryItems->GetCurrentMultiplier()) * 100) / 100;
        _multiplierText->SetText(fmt::format("x{}", multiplier));
        Tween::Scale(GetObject(), kOne, _showTime).From(kZero).Ease(Ease::OutCubic).Delay(_showDelayTime);
    }
};

/// Shows the cash that the arrow would give, and claims the multiplier. A second grant would pay twice, so it has none.
class MultiplierRewardOfferClaimButtonView final : public RewardOfferClaimButtonView {
    KRInject<IKRUIService> _screens{*this};
    KRInject<TemporaryItemService> _temporaryItems{*this};
    KRScreen _targetScreen;
    KRTag _rewardTag;
    Ref<Text> _cashCountText;
    KR_DERIVED_FIELDS(RewardOfferClaimButtonView, Required(_targetScreen), Required(_rewardTag), _cashCountText);

    bool _isActivated = false;

    void PostInit() override {
        _screens->OnShowScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) _isActivated = true;
        });
        _screens->OnCloseScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) _isActivated = false;
        });
        // Stops refreshing the text, so the number stays at what the player tapped.
        _temporaryItems->MultiplierPreselected.Subscribe(*this, [this] { _isActivated = false; });
    }

    // Read again every frame, because the moving arrow keeps changing the multiplier.
    void OnUpdate() override {
        if (_isActivated)
            _cashCountText->SetText(
                fmt::format(R"(<font-weight="900">{}</font-weight>)", _temporaryItems->GetCountWithMultiplier()));
    }

    KRTag GetRewardTag() const override { return _rewardTag; }

    // Freezes the bar right at the tap. If the arrow kept moving until the reward came, the
    // multiplier paid could differ from the one tapped.
    void ButtonClick() override {
        RewardOfferClaimButtonView::ButtonClick();
        _temporaryItems->PreselectMultiplier();
    }

    void OnRewardGot() override {
        // Selecting is what raises the cash, so a reward that arrives again after that changes
        // nothing.
        if (!_temporaryItems->IsMultiplierSelected()) _temporaryItems->SelectMultiplier();
    }
};

// Takes the reward button away once a multiplier is selected and brings it back the next time the
// screen shows.
class RewardButtonToggler final : public ResultScreenView {
    Ref<SceneObject> _rewardButton;
    KR_DERIVED_FIELDS(ResultScreenView, Required(_rewardButton));

    void PostInit() override {
        ResultScreenView::PostInit();
        _temporaryItems->MultiplierSelected.Subscribe(*this, [this] { _rewardButton->SetActive(false); });
    }

    void OnShow() override { _rewardButton->SetActive(true); }
};

}  // namespace

// ResultScreenView is left out, as it is only a base for three of these views.
void RegisterMultiplierViews(TypeRegistry& types) {
    types.Add<BarMultiplierElementView, MultiplierLabelElementView, MultiplierRewardOfferClaimButtonView,
              RewardButtonToggler>();
}

}  // namespace game
