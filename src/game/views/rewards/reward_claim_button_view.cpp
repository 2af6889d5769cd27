/*
 * A click asks the reward service for the tag's reward; only the callback keeps the offer and then
 * broadcasts the claim.
 */
#include "game/views/rewards/reward_claim_button_view.h"

#include "game/ids/events.h"

namespace game {

void RewardOfferClaimButtonView::ButtonClick() {
    _rewardService->GetReward(GetRewardTag(), {*this, [this] { OnRewardGot(); }});
}

void RewardOfferClaimButtonView::OnRewardGot() {
    _rewardService->KeepEarnedOffer(GetRewardTag());
    _eventsService->Broadcast(KREvents::UI__OfferClaimed);
}

}  // namespace game
