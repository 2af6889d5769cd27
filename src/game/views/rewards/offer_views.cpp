/*
 * Drives the offer popup and the buttons around it. A select button or the in-level bubble first
 * stores the chosen offer in RewardService and then broadcasts a request to open it; the popup's
 * title, description and image read that stored choice when their screen shows. The cost view and
 * the bubble follow events instead, because what they show can change after they appear. Refusing
 * goes back through the service, and the bubble listens for that as well as for a claim.
 * Animations of the refuse button and the rotation of the decoration run on unscaled time.
 */
#include "game/views/rewards/offer_views.h"

#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/services/level/item_service.h"
#include "game/views/common/element_view.h"
#include "game/views/rewards/reward_claim_button_view.h"

namespace game {
namespace {

/// What the views of the popup read of the selected offer when it shows.
class OfferElementView : public ElementView {
protected:
    // Asks the service at each call and keeps nothing, so an offer has to be selected before the
    // screen shows.
    KRTag Offer() const { return _rewardService->GetCurrentSelectedOffer(); }

    KRInject<RewardService> _rewardService{*this};
};

// The title is written in bold at each show, for the offer selected at that moment.
class OfferTitleElementView final : public OfferElementView {
    Ref<Text> _titleText;
    KR_DERIVED_FIELDS(OfferElementView, _titleText);

    void ShowScreenCallback() override {
        _titleText->SetText(
            fmt::format(R"(<font-weight="900">{}</font-weight>)", _rewardService->GetRewardTitle(Offer())));
    }
};

/// Extra cash tells its amount on a panel of its own; other offers say what they do, if they have a text for it.
class OfferDescriptionElementView final : public OfferElementView {
    Ref<SceneObject> _cashPanelObject;
    Ref<Text> _cashIncreaseText;
    Ref<Text> _usualDescriptionText;
    KR_DERIVED_FIELDS(OfferElementView, Required(_cashPanelObject), _cashIncreaseText, Required(_usualDescriptionText));

    // Sets both objects at each show, since the previous offer may have left either of them on.
    // Extra cash turns on the panel alone, an offer with a text turns on the plain description
    // alone, and an offer without one leaves both off.
    void ShowScreenCallback() override {
        const KRTag offer = Offer();
        const bool isCash = offer == KRTags::Rewards__ExtraCash;
        _cashPanelObject->SetActive(isCash);
        if (isCash) _cashIncreaseText->SetText(_rewardService->GetRewardDescription(offer));
        // HasDescription is not asked for cash, whose description goes to the panel instead.
        const bool hasText = !isCash && _rewardService->HasDescription(offer);
        _usualDescriptionText->GetObject().SetActive(hasText);
        if (hasText) _usualDescriptionText->SetText(_rewardService->GetRewardDescription(offer));
    }
};

class OfferImageElementView final : public OfferElementView {
    Ref<Image> _offerImage;
    KR_DERIVED_FIELDS(OfferElementView, _offerImage);

    void ShowScreenCallback() override { _offerImage->SetSprite(_rewardService->GetRewardSprite(Offer())); }
};

/// Free, a skip item or an advertisement: what the claim of its reward will cost, followed while its screen shows.
class RewardCostToggleElementView final : public OfferElementView {
    KRInject<IItemService<int>> _itemService{*this};
    // The reward whose cost is shown. It is set on the view and does not depend on the selected
    // offer.
    KRTag _rewardTag;
    Ref<SceneObject> _adsViewHolder;
    Ref<SceneObject> _passletsViewHolder;
    KR_DERIVED_FIELDS(OfferElementView, Required(_rewardTag), Required(_adsViewHolder), Required(_passletsViewHolder));

    // Owns the subscriptions of one show, so they last only from show to close.
    Scope _following;

    // Ends the earlier subscriptions first, so a show that repeats does not leave two handlers for
    // one change. The update at the end gives the starting state, as the events only tell of later
    // changes.
    void ShowScreenCallback() override {
        _following.End();
        _itemService->ItemChanged.Subscribe(_following, [this](const KRTag& item) {
            if (item == KRTags::Items__Passlets) UpdateView();
        });
        // Any claimed reward triggers a fresh look, whatever its tag, and UpdateView asks again
        // whether this one is free.
        _rewardService->RewardClaimed.Subscribe(_following, [this](const KRTag&) { UpdateView(); });
        UpdateView();
    }

    void ScreenClosedCallback() override { _following.End(); }

    // At most one holder is on. A free reward hides both; otherwise one passlet or more shows the
    // passlet holder, and none shows the advertisement holder.
    void UpdateView() const {
        const bool isFree = _rewardService->IsRewardFree(_rewardTag);
        const bool hasPasslets = _itemService->Get(KRTags::Items__Passlets) >= 1;
        _adsViewHolder->SetActive(!isFree && !hasPasslets);
        _passletsViewHolder->SetActive(!isFree && hasPasslets);
    }
};

/// Opens the offer of its reward.
class RewardSelectButtonView final : public ButtonView {
    KRInject<IKREventsService> _eventsService{*this};
    KRInject<RewardService> _rewardService{*this};
    KRTag _rewardTag;
    KR_DERIVED_FIELDS(ButtonView, Required(_rewardTag));

    // Selects before it broadcasts: the views of the popup read the current selection when they
    // show, and the other order could show them the previous offer.
    void ButtonClick() override {
        _rewardService->SelectOffer(_rewardTag);
        _eventsService->Broadcast(KREvents::UI__OfferOpenRequest);
    }
};

/// The bubble that invites the player, in a level, to open an offer: it pops up, drains and shrinks away.
class RewardBubbleButtonView final : public ButtonView {
    KRInject<IKREventsService> _eventsService{*this};
    KRInject<RewardService> _rewardService{*this};
    KRScreen _targetScreen;
    KRTag _rewardTag;
    Ref<SceneObject> _elementHolder;
    Ref<Image> _fillImage;
    float _showDuration = 8;                ///< Seconds of the drain.
    float _toggleAnimationDuration = 0.3f;  ///< Seconds of each pop.
    KR_DERIVED_FIELDS(ButtonView, Required(_targetScreen), Required(_rewardTag), Required(_elementHolder), _fillImage,
                      _showDuration, _toggleAnimationDuration);

    // Serves both the pop in and the shrink, which never run together; the drain between them has
    // its own handle. Both have to be stopped to halt the bubble at any stage.
    Tween _pop;
    Tween _drain;

    // Ties the bubble to whatever makes it pointless: its screen closes, or its offer is claimed
    // or refused. The call to Disable at the end makes it start hidden until a request comes.
    void PostInit() override {
        _uiService->OnCloseScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) Disable();
        });
        _eventsService->AddListener<KRTag>(KREvents::UI__OpenBubbleRequest, *this, &RewardBubbleButtonView::OnRequest);
        // This event brings no reward with it, so the current selection tells whether the claim
        // was for this bubble. The refusal below names its reward itself.
        _eventsService->AddListener(KREvents::UI__OfferClaimed, *this, [this] {
            if (_rewardService->GetCurrentSelectedOffer() == _rewardTag) Disable();
        });
        _rewardService->OfferRefused.Subscribe(*this, [this](const KRTag& reward) {
            if (reward == _rewardTag) Disable();
        });
        Disable();
    }

    // Does not hide the bubble. It goes when the offer is claimed or refused, when its screen
    // closes, or when its time runs out.
    void ButtonClick() override {
        _rewardService->SelectOffer(_rewardTag);
        _eventsService->Broadcast(KREvents::UI__OfferOpenRequest);
    }

    // Stops the tweens before hiding, so that none goes on with a hidden bubble.
    void Disable() {
        _pop.Stop();
        _drain.Stop();
        _elementHolder->SetActive(false);
    }

    // Requests for other rewards are ignored. A request for this one starts from the beginning,
    // even in the middle of a run: full fill, scale from zero. With the defaults a whole run takes
    // 0.3 + 8 + 0.3 = 8.6 seconds.
    void OnRequest(const KREvent&, KRTag reward) {
        if (reward != _rewardTag) return;
        _pop.Stop();
        _drain.Stop();
        if (_fillImage) _fillImage->SetFillAmount(1);
        _elementHolder->SetActive(true);
        _pop = Tween::Scale(_elementHolder, kOne, _toggleAnimationDuration)
                   .From(kZero)
                   .Ease(Ease::OutCubic)
                   .OnComplete(*this, [this] { Drain(); });
    }

    // Without a fill image there is nothing to drain, and the bubble shrinks as soon as it has
    // popped up.
    void Drain() {
        if (!_fillImage) return Shrink();
        _drain = Tween::Fill(_fillImage, 0, _showDuration).Ease(Ease::Linear).OnComplete(*this, [this] { Shrink(); });
    }

    // Ends at zero scale with the holder still active; Disable is what switches it off.
    void Shrink() { _pop = Tween::Scale(_elementHolder, kZero, _toggleAnimationDuration).Ease(Ease::InCubic); }
};

/// Says no to the selected offer. It grows in only after a while, on unscaled time, so that it is not tapped by
/// mistake.
class RefuseButtonView final : public ButtonView {
    KRInject<RewardService> _rewardService{*this};
    KRScreen _targetScreen;
    Ref<SceneObject> _viewHolder;
    float _showDelay = 1;    ///< Seconds.
    float _showTime = 0.3f;  ///< Seconds.
    KR_DERIVED_FIELDS(ButtonView, Required(_targetScreen), Required(_viewHolder), _showDelay, _showTime);

    void PostInit() override {
        _uiService->OnShowScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen != _targetScreen) return;
            // The tween is not kept in a member, so an earlier one is stopped through its target.
            // With the defaults the button starts to grow after 1 second and has its full size at
            // 1.3.
            Tween::StopAll(_viewHolder);
            Tween::Scale(_viewHolder, kOne, _showTime).From(kZero).Ease(Ease::OutCubic).Delay(_showDelay).Unscaled();
        });
    }

    void ButtonClick() override { _rewardService->RefuseOffer(_rewardService->GetCurrentSelectedOffer()); }
};

/// Turns a decoration about its forward axis while its screen is up, whatever the time scale.
class RotatorElementView final : public ElementView {
    Ref<SceneObject> _rotatorHolder;
    float _speed = 45;  ///< Degrees per second.
    KR_DERIVED_FIELDS(ElementView, Required(_rotatorHolder), _speed);

    bool _isActivated = false;

    // Asks for the state as well, because the screen may already be up when this view is
    // initialized, and the show callback alone would then leave the decoration still.
    void PostInit() override {
        ElementView::PostInit();
        const KRScreenState state = _uiService->GetScreenState(_targetScreen);
        _isActivated = state == KRScreenState::Shown || state == KRScreenState::Showing;
    }

    void ShowScreenCallback() override { _isActivated = true; }
    void CloseScreenCallback() override { _isActivated = false; }

    void OnUpdate() override {
        if (!_isActivated) return;
        // Scaling by the frame's time makes the speed independent of the frame rate: at 45 degrees
        // per second a full turn takes 8 seconds. The unscaled delta keeps it turning while the
        // game is paused by time scale.
        _rotatorHolder->SetLocalRotation(_rotatorHolder->LocalRotation() *
                                         AngleAxis(_speed * Time::UnscaledDelta(), kForward));
    }
};

}  // namespace

// RewardOfferClaimButtonView comes from its own header but is registered here with the rest of the
// popup. The base OfferElementView is not listed.
void RegisterOfferViews(TypeRegistry& types) {
    types.Add<OfferTitleElementView, OfferDescriptionElementView, OfferImageElementView, RewardCostToggleElementView,
              RewardOfferClaimButtonView, RewardSelectButtonView, RewardBubbleButtonView, RefuseButtonView,
              RotatorElementView>();
}

}  // namespace game
