#pragma once

#include "engine/assets/fields.h"
#include "game/ids/kinds.h"
#include "game/model/offers/offer.h"
#include "game/model/rewards/reward_receiver.h"

namespace game {

/// What the kinds below share.
class Offer : public IOffer {
public:
    KRTag offerTag;
    KR_FIELDS(Required(offerTag));

    KRTag OfferTag() const final { return offerTag; }
    void Init(IKRContainer& container) final { _container = container; }

protected:
    Ref<IKRContainer> _container;
};

/// An offer that lists its rewards itself.
class ReceiversOffer : public Offer {
public:
    RewardReceivers rewardReceivers;
    KR_DERIVED_FIELDS(Offer, rewardReceivers);
};

/// Paid from the wallet; it fails when that holds too little.
class ExchangeOffer final : public ReceiversOffer {
public:
    KRTag costTag;
    int costValue = 0;
    KR_DERIVED_FIELDS(ReceiversOffer, Required(costTag), costValue);

    std::string OfferType() const override { return "Exchange"; }
    void Activate(Callback<bool> onResult) override;
};

class FreeOffer final : public ReceiversOffer {
public:
    std::string OfferType() const override { return "Free"; }
    void Activate(Callback<bool> onResult) override;
};

/// Claims a reward of the RewardService, and grants nothing itself. It answers only when the claim succeeds.
class RewardOffer final : public Offer {
public:
    KRTag rewardTag;
    KR_DERIVED_FIELDS(Offer, Required(rewardTag));

    std::string OfferType() const override { return "Reward"; }
    void Activate(Callback<bool> onResult) override;
};

/// Grants a product.
class PurchaseOffer final : public Offer {
public:
    KRProduct product;
    KR_DERIVED_FIELDS(Offer, Required(product));

    std::string OfferType() const override { return "IAP"; }
    void Activate(Callback<bool> onResult) override;
};

}  // namespace game
