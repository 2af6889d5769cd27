/*
 * Runs the lucky spin's wheel, digits, pointer and button on top of RewardService, which holds the
 * state of the spin. A click on the button asks the service for the reward, and the callback of
 * that request starts the spin. The wheel, the pointer and the digits listen to
 * RouletteStateChanged: the first two start timed coroutines of their own, the digits are
 * rewritten. The cells are drawn as the screen shows, and the button's faces are worked out at
 * every update while it is shown. The views never call one another, so they keep in step only
 * through what the service reports.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/math/curve.h"
#include "engine/math/rotation.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ids/animator_hash_strings.h"
#include "game/ids/tags.h"
#include "game/services/core/time_service.h"
#include "game/services/meta/reward_service.h"
#include "game/views/shop/shop_views.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

constexpr int kCellAngle = 60;  // degrees between two cells of the wheel
constexpr int kMaxShownTurns = 999;
constexpr float kPointerShare = 0.83f;  ///< Of the spin, during which the pointer runs.

const KRTag& SpinTag() { return KRTags::Rewards__Lucky_Spin; }

/// A backdrop of a cell, shown for one rarity.
struct BackgroundCell {
    Rarity backgroundRarity = Rarity::Common;
    Ref<SceneObject> backgroundObject;
    KR_FIELDS(backgroundRarity, Required(backgroundObject));
};

/// One cell of the wheel, drawn for the turn about to be played.
class RouletteCellElementView final : public ElementView {
    KRInject<RewardService> _rewardService{*this};
    int _cellIndex = 0;
    Ref<Text> _rewardText;
    Ref<Image> _rewardIcon;
    std::vector<BackgroundCell> _backgroundCells;
    KR_DERIVED_FIELDS(ElementView, _cellIndex, Required(_rewardText), Optional(_rewardIcon), _backgroundCells);

    void ShowScreenCallback() override {
        // The number of turns already taken doubles as the zero-based index of the next one: with
        // 3 taken, the cell asks for turn 3, the fourth. std::clamp needs an upper bound that is
        // not below 0, so the maximum must never be negative.
        const int spin =
            std::clamp(_rewardService->GetOpenCount(SpinTag()), 0, _rewardService->GetMaxOpenCount(SpinTag()));
        const RewardReceivers& receivers = _rewardService->GetRouletteCellRewardReceivers(spin, _cellIndex);
        // Only the first receiver's count is written, and a cell without receivers reads x0.
        const int count = receivers.empty() ? 0 : receivers.front()->Count();
        _rewardText->SetText(fmt::format("<uppercase>{}</uppercase> x{}",
                                         _rewardService->GetRouletteCellRewardTitle(spin, _cellIndex), count));
        if (_rewardIcon) _rewardIcon->SetSprite(_rewardService->GetRouletteCellRewardIcon(spin, _cellIndex));
        const Rarity rarity = _rewardService->GetRouletteCellRewardRarity(spin, _cellIndex);
        // Goes through the whole list, so that the backdrop of the previous showing goes off. A
        // rarity without an entry leaves the cell with no backdrop.
        for (const auto& cell : _backgroundCells) cell.backgroundObject->SetActive(cell.backgroundRarity == rarity);
    }
};

/// The turns left today, in three digits.
class RouletteAttemptsElementView final : public ElementView {
    KRInject<RewardService> _rewardService{*this};
    Ref<Text> _hundredsText;
    Ref<Text> _tensText;
    Ref<Text> _unitsText;
    KR_DERIVED_FIELDS(ElementView, Required(_hundredsText), Required(_tensText), Required(_unitsText));

    void PostInit() override {
        ElementView::PostInit();
        _rewardService->RouletteStateChanged.Subscribe(*this, [this] { UpdateView(); });
    }

    void ShowScreenCallback() override { UpdateView(); }

    // The cap at 999 keeps the hundreds to a single digit, and the floor at 0 keeps a minus sign
    // out. With 257 turns left the texts read 2, then 257 % 100 / 10 = 5, then 7.
    void UpdateView() const {
        const int left = std::min(_rewardService->GetMaxOpenCount(SpinTag()) - _rewardService->GetOpenCount(SpinTag()),
                                  kMaxShownTurns);
        const int shown = std::max(left, 0);
        _hundredsText->SetText(std::to_string(shown / 100));
        _tensText->SetText(std::to_string(shown % 100 / 10));
        _unitsText->SetText(std::to_string(shown % 10));
    }
};

/// Turns the wheel to the chosen cell over the spin, and back to rest once its screen has closed.
class RouletteRotationElementView final : public ElementView {
    KRInject<RewardService> _rewardService{*this};
    std::vector<Ref<SceneObject>> _rotatingObjects;
    float _minSpinAngle = 1080;  ///< Degrees: the whole turns before it lands.
    Curve _speedCurve;           ///< How far along, over [0, 1] of the spin.
    KR_DERIVED_FIELDS(ElementView, _rotatingObjects, _minSpinAngle, _speedCurve);

    Scope _turning;

    void PostInit() override {
        ElementView::PostInit();
        _rewardService->RouletteStateChanged.Subscribe(*this, [this] { OnStateChanged(); });
    }

    void ScreenClosedCallback() override {
        // Ended before the reset, since a turn still running would write its own angle over the
        // rest position at its next step.
        _turning.End();
        for (const auto& object : _rotatingObjects) object->SetRotation(kIdentity);
    }

    void OnStateChanged() {
        if (!_rewardService->IsSpinning()) return;
        // An absolute angle, not a distance from where the wheel stands. Cell 2 gives 1080 + 2 *
        // 60 = 1200 degrees, three whole turns and 120. _minSpinAngle has to be a multiple of 360:
        // with 1100, each cell would land 20 degrees off.
        const float target =
            _minSpinAngle + static_cast<float>(_rewardService->GetRouletteRewardIndex().second * kCellAngle);
        _turning.End();
        for (const auto& object : _rotatingObjects) Turn(_turning, object, target, _rewardService->GetSpinDuration());
    }

    Task<> Turn(Scope&, Ref<SceneObject> object, float target, float duration) {
        // Drops the whole turns of the current angle, so the way to go depends on the rest
        // position: from 120 to 1200 it is 1080 degrees, from 300 to 1080 only 780.
        const float start = std::fmod(ToEuler(object->Rotation()).z, 360.0f);
        for (float elapsed = 0; elapsed < duration;) {
            elapsed += Time::Delta();
            const float along = _speedCurve.Evaluate(elapsed / duration);
            object->SetRotation(AngleAxis(start + along * (target - start), kForward));
            co_await NextFrame();
        }
        // The last step can pass the duration, and the curve need not end at exactly 1, so the
        // landing angle is set outright. A duration of zero skips the loop, and its division, and
        // lands at once.
        object->SetRotation(AngleAxis(target, kForward));
    }
};

/// Sets the pointer ticking for most of the spin.
class SpinIndicatorAnimatorControllerElementView final : public ElementView {
    KRInject<RewardService> _rewardService{*this};
    Ref<Animator> _animator;
    KR_DERIVED_FIELDS(ElementView, Required(_animator));

    void PostInit() override {
        ElementView::PostInit();
        _rewardService->RouletteStateChanged.Subscribe(*this, [this] { OnStateChanged(); });
    }

    void OnStateChanged() {
        if (_rewardService->IsSpinning()) RunPointer();
    }

    // For a spin of 5 seconds the stop trigger is set after 4.15, while the wheel is still
    // turning.
    Task<> RunPointer() {
        _animator->SetTrigger(AnimatorHashStrings::StartSpin);
        co_await Delay(kPointerShare * _rewardService->GetSpinDuration());
        _animator->SetTrigger(AnimatorHashStrings::StopSpin);
    }
};

/// Spins the wheel once the reward's price, an advertisement or a pass, is paid.
class SpinButtonView final : public ButtonView {
    KRInject<RewardService> _rewardService{*this};

    // The state is tested again in the callback because payment can take a while, and a spin may
    // have begun since the click.
    void ButtonClick() override {
        if (_rewardService->IsSpinning()) return;
        _rewardService->GetReward(SpinTag(), {*this, [this] {
                                                  if (!_rewardService->IsSpinning()) _rewardService->Spin();
                                              }});
    }
};

/// Which face of the spin button is up: spin, spinning, wait, or no turns left today.
class SpinElementView final : public ElementView {
    KRInject<RewardService> _rewardService{*this};
    KRInject<TimeService> _timeService{*this};
    Ref<Text> _actionButtonText;
    Ref<Button> _spinButton;
    Ref<SceneObject> _actionObject;
    Ref<SceneObject> _spinningObject;
    Ref<SceneObject> _timerObject;
    Ref<SceneObject> _maxObject;
    KR_DERIVED_FIELDS(ElementView, Optional(_actionButtonText), Required(_spinButton), Required(_actionObject),
                      Required(_spinningObject), Required(_timerObject), Required(_maxObject));

    bool _isShown = false;

    void ShowScreenCallback() override { _isShown = true; }
    void CloseScreenCallback() override { _isShown = false; }

    void OnUpdate() override {
        if (!_isShown) return;
        enum class Face { Action, Spinning, Timer, Max } face;
        // The order of the tests matters. A running spin comes first, so the day's last turn still
        // shows as spinning when no openings remain, and the timer counts only while there are
        // turns left.
        if (_rewardService->IsSpinning())
            face = Face::Spinning;
        else if (!_rewardService->ExistOpenCount(SpinTag()))
            face = Face::Max;
        else
            face = _timeService->GetTimer(SpinTag()) > 0 ? Face::Timer : Face::Action;
        Switch(_actionObject, face == Face::Action);
        Switch(_spinningObject, face == Face::Spinning);
        Switch(_timerObject, face == Face::Timer);
        Switch(_maxObject, face == Face::Max);
        if (_spinButton->IsInteractable() != (face == Face::Action)) _spinButton->SetInteractable(face == Face::Action);
    }

    // Called at every update, so it touches the object only when its state has to change.
    static void Switch(const Ref<SceneObject>& object, bool isShown) {
        if (object->IsActive() != isShown) object->SetActive(isShown);
    }
};

}  // namespace

// The views sit in an unnamed namespace, so other files can reach them only through this list; a
// new view of the wheel has to be added to it.
void RegisterLuckySpinViews(TypeRegistry& types) {
    types.Add<RouletteCellElementView, RouletteAttemptsElementView, RouletteRotationElementView,
              SpinIndicatorAnimatorControllerElementView, SpinButtonView, SpinElementView>();
}

}  // namespace game
