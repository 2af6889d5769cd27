/*
 * Settles the shop's offers, each kind through the service that holds what it grants. Exchange,
 * free and purchase answer onResult before they return; a reward offer passes it on to its claim.
 */
#include "game/services/meta/offer_kinds.h"

#include "game/services/level/item_service.h"
#include "game/services/meta/product_service.h"
#include "game/services/meta/reward_receivers.h"
#include "game/services/meta/reward_service.h"

namespace game {

void ExchangeOffer::Activate(Callback<bool> onResult) {
    auto& wallet = _container->Require<IItemService<int>>();
    // A wallet that holds exactly the cost passes: 50 covers 50, while 49 is refused untouched.
    if (wallet.Get(costTag) < costValue) return onResult(false);
    wallet.Remove(costTag, costValue);
    ReceiveAll(rewardReceivers, *_container);
    onResult(true);
}

void FreeOffer::Activate(Callback<bool> onResult) {
    ReceiveAll(rewardReceivers, *_container);
    onResult(true);
}

void RewardOffer::Activate(Callback<bool> onResult) {
    _container->Require<RewardService>().GetReward(rewardTag, {*this, [onResult] { onResult(true); }});
}

void PurchaseOffer::Activate(Callback<bool> onResult) {
    onResult(_container->Require<ProductService>().Grant(product));
}

}  // namespace game
