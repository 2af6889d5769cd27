#pragma once

#include <utility>

#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "game/model/offers/offers_database.h"
#include "game/services/core/saved.h"
#include "game/services/meta/offer_kinds.h"

namespace korvane {
class IKRAnalyticsService;
}

namespace game {

class IKRLevelService;
class TechService;

/// The offers of the shop, which can be taken again and again, and of the chains, whose progress is saved.
/// An offer is named by its group's tag and its own.
class OffersService final : public IKRService {
public:
    OffersService();

    /// After an offer has been granted and its chain has moved on.
    Signal<> OfferActivated;

    /// Null, and -1, when the group or the offer is not there.
    IOffer* GetOffer(const KRTag& groupTag, const KRTag& offerTag, int& index) const;
    IOffer* GetOffer(const KRTag& groupTag, const KRTag& offerTag) const;
    /// Throws for an unknown group.
    OfferType GetOfferType(const KRTag& groupTag) const { return _groups.At(groupTag).data->offerType; }

    template <class Kind>
    bool IsOfferType(const KRTag& groupTag, const KRTag& offerTag) const {
        return Find<Kind>(groupTag, offerTag) != nullptr;
    }

    /// Of a chain, only the next offer is.
    bool IsAvailable(const KRTag& groupTag, const KRTag& offerTag) const;
    /// True for every offer of a simple group.
    bool IsReceived(const KRTag& groupTag, const KRTag& offerTag) const;
    /// Whether it is a chain that has come to its end.
    bool IsAllComplete(const KRTag& groupTag) const;

    /// Does nothing unless the offer is available. It may be granted later, or never.
    void Activate(const KRTag& groupTag, const KRTag& offerTag);

    /// The item and the amount; absent and -1 unless it is an exchange.
    std::pair<KRTag, int> GetPrice(const KRTag& groupTag, const KRTag& offerTag) const;
    /// Null unless it is an exchange or free.
    const RewardReceivers* GetReceivers(const KRTag& groupTag, const KRTag& offerTag) const;
    /// Absent unless it is a purchase.
    KRProduct GetKRProduct(const KRTag& groupTag, const KRTag& offerTag) const;

private:
    struct Group {
        const OffersContainer* data = nullptr;
        Saved<int> taken;  ///< Of a chain; followed only for a chain.

        bool IsChain() const { return data->offerType == OfferType::Chain; }
    };

    void Init() override;
    void OnOfferTaken(const KRTag& groupTag, int index);

    template <class Kind>
    const Kind* Find(const KRTag& groupTag, const KRTag& offerTag) const {
        return dynamic_cast<const Kind*>(GetOffer(groupTag, offerTag));
    }

    KRInject<IKRContainer> _container;
    KRInject<OffersDatabase> _offersDatabase;
    KRInject<ISaveService> _saveService;
    KRInject<TechService> _techService;
    KRInject<IKRLevelService> _levelService;
    KRInject<IKRAnalyticsService> _analyticsService;

    OrderedMap<KRTag, Group> _groups;
};

}  // namespace game
