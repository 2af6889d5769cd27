#pragma once

#include "game/services/meta/reward_service.h"
#include "korvane/events/events_service.h"
#include "korvane/ui/button_view.h"

namespace game {

/// Claims a reward, by default the offer that is selected, and announces the claim once it is granted.
class RewardOfferClaimButtonView : public ButtonView {
protected:
    void ButtonClick() override;
    virtual KRTag GetRewardTag() const { return _rewardService->GetCurrentSelectedOffer(); }
    virtual void OnRewardGot();

    KRInject<RewardService> _rewardService{*this};
    KRInject<IKREventsService> _eventsService{*this};
};

}  // namespace game
