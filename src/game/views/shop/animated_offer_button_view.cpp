/*
 * Runs the looping punch of the shop's offer buttons and decides when a button is up. Most of the
 * buttons here judge their condition in the screen callbacks and hand the result to SetShown,
 * which ties the target's visibility to the sequence. NotifyingOfferButtonView toggles a mark
 * instead and calls Enable or Disable itself. The pack button also judges again when a product is
 * granted, without waiting for the next show. Two elements outside that hierarchy play a clip and
 * delay the refusal objects.
 */
#include "game/views/shop/animated_offer_button_view.h"

#include "engine/animation/clip_player.h"
#include "engine/assets/type_registry.h"
#include "engine/core/wait.h"
#include "engine/math/rotation.h"
#include "game/services/core/save_service.h"
#include "game/services/meta/offers_service.h"
#include "game/services/meta/product_service.h"

namespace game {

namespace {

constexpr float kStill = 1;  // seconds before and after the punch
constexpr float kScalePunch = 0.1f;
constexpr float kScaleTime = 1;  // seconds
constexpr float kRockDegrees = 5;
constexpr float kRockTime = 0.5f;  // seconds

}  // namespace

void BaseAnimatedOfferButtonView::Enable() {
    if (_sequence.IsAlive()) return;
    ResetTarget();
    // One cycle takes 3 seconds: 1 still, 1 of scale punch, 1 still. The rocking is joined to the
    // punch and lasts 0.5 seconds, so it is over halfway through it.
    _sequence =
        Tween::Sequence(*this)
            .AppendInterval(kStill)
            .Append(Tween::PunchScale(
                _targetTransform,
                {.strength = Vec3(kScalePunch), .duration = kScaleTime, .oscillations = 1, .elasticity = 1}))
            .Join(Tween::PunchRotation(
                _targetTransform,
                {.strength = kForward * kRockDegrees, .duration = kRockTime, .oscillations = 1, .elasticity = 1}))
            .AppendInterval(kStill)
            .Loop();
}

// The sequence stops before the reset, because a punch still running would write over the rest
// pose. This is also reached with no sequence started, as when nothing waits at the first show.
void BaseAnimatedOfferButtonView::Disable() {
    _sequence.Stop();
    _sequence = {};
    ResetTarget();
}

// The sequence is stopped before the object is hidden and started after it is shown. Repeating
// true is harmless, since Enable leaves a live sequence alone.
void BaseAnimatedOfferButtonView::SetShown(bool isShown) {
    if (!isShown) Disable();
    _targetTransform->SetActive(isShown);
    if (isShown) Enable();
}

// Rest means unit scale and no rotation, not the pose set in the scene, so a target authored with
// another scale or rotation loses it here.
void BaseAnimatedOfferButtonView::ResetTarget() const {
    _targetTransform->SetLocalScale(kOne);
    _targetTransform->SetLocalRotation(Quat{});
}

void NotifyingOfferButtonView::ShowScreenCallback() {
    // Asked once per show: a change while the screen stays up appears at the next show. The
    // target's own object is never hidden here.
    const bool waits = Waits();
    _notificatorGraphic->SetActive(waits);
    if (waits) {
        Enable();
    } else {
        Disable();
    }
}

namespace {

/// Follows a product: shown once its flag is written, until it is owned.
class AnimatedPackOfferButtonView final : public BaseAnimatedOfferButtonView {
    KRInject<ProductService> _productService{*this};
    KRInject<ISaveService> _saveService{*this};
    KRProduct _product;
    std::string _saveKey;
    bool _hideWhenComplete = false;
    KRProduct _completedProduct;
    KR_DERIVED_FIELDS(BaseAnimatedOfferButtonView, Required(_product), Required(_saveKey), _hideWhenComplete,
                      _completedProduct);

    void PostInit() override {
        BaseAnimatedOfferButtonView::PostInit();
        FollowGrants();
    }

    // PostInit does not wait for this, so the subscription begins only once the product service is
    // ready. Ownership gained earlier is still seen, because UpdateView reads it at every show.
    Task<> FollowGrants() {
        co_await WaitUntil([this] { return _productService->IsInitialized(); });
        _productService->ProductGranted.Subscribe(*this, [this](const KRProduct& product, bool isGranted) {
            // The second product counts only with _hideWhenComplete set, matching the condition in
            // UpdateView.
            const bool isFollowed = product == _product || (_hideWhenComplete && product == _completedProduct);
            if (isFollowed && isGranted) UpdateView();
        });
    }

    void ShowScreenCallback() override { UpdateView(); }
    void CloseScreenCallback() override { Disable(); }

    void UpdateView() {
        // A flag never written loads as false and hides the button. With the flag set, _product
        // not owned and _completedProduct absent, the button shows even if _hideWhenComplete is
        // on; the absence check keeps an absent product from being looked up.
        const bool isHidden =
            !_saveService->Load<bool>(_saveKey, false) || _productService->IsOwned(_product) ||
            (_hideWhenComplete && !_completedProduct.IsAbsent() && _productService->IsOwned(_completedProduct));
        SetShown(!isHidden);
    }
};

/// Follows a chain of offers: shown once its flag is written, until the chain is complete.
class AnimatedPopupOfferButtonView final : public BaseAnimatedOfferButtonView {
    KRInject<OffersService> _offersService{*this};
    KRInject<ISaveService> _saveService{*this};
    KRTag _offerTag;
    std::string _saveKey;
    KR_DERIVED_FIELDS(BaseAnimatedOfferButtonView, Required(_offerTag), Required(_saveKey));

    // Judged at the show alone, so a chain completed while the screen is up hides the button at
    // the next one.
    void ShowScreenCallback() override {
        SetShown(!_offersService->IsAllComplete(_offerTag) && _saveService->Load<bool>(_saveKey, false));
    }
    void CloseScreenCallback() override { Disable(); }
};

/// Always there with its screen.
class AnimatedSimpleOfferButtonView final : public BaseAnimatedOfferButtonView {
    void ShowScreenCallback() override { SetShown(true); }
    // Hides the target as well, where the other buttons only stop its animation on close.
    void CloseScreenCallback() override { SetShown(false); }
};

/// The no-ads offer's looping animation, played while its screen is up.
class NoAdsOfferAnimElementView final : public ElementView {
    Ref<ClipPlayer> _animation;
    KR_DERIVED_FIELDS(ElementView, Required(_animation));

    void ShowScreenCallback() override { _animation->Play(); }
    void CloseScreenCallback() override { _animation->Stop(); }
};

/// Keeps the ways to refuse out of sight for a while, on game time, so that they are not tapped by mistake.
class NoThanksElementView final : public ElementView {
    std::vector<Ref<SceneObject>> _targetObjects;
    float _delayToShow = 2;  ///< Seconds.
    KR_DERIVED_FIELDS(ElementView, _targetObjects, _delayToShow);

    void ShowScreenCallback() override { ShowLater(); }

    Task<> ShowLater() {
        SetShown(false);
        co_await Delay(_delayToShow);
        SetShown(true);
    }

    void SetShown(bool isShown) const {
        // The list is optional and may hold empty entries, which are skipped.
        for (const auto& object : _targetObjects)
            if (object) object->SetActive(isShown);
    }
};

}  // namespace

void RegisterAnimatedOfferButtonViews(TypeRegistry& types) {
    types.Add<AnimatedPackOfferButtonView, AnimatedPopupOfferButtonView, AnimatedSimpleOfferButtonView,
              NoAdsOfferAnimElementView, NoThanksElementView>();
}

}  // namespace game
