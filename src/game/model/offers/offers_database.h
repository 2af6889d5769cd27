/*
 * Holds the offers that content defines, grouped under a tag, and checks the tags once the data is
 * loaded.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/enum.h"
#include "game/model/offers/offer.h"
#include "korvane/core/database.h"
#include "korvane/core/keyed_list.h"

namespace game {

/// The offers of a chain are taken once each, in order.
KR_ENUM(OfferType, Simple = 0, Chain = 10);

struct OffersContainer {
    KRTag offerTag;
    OfferType offerType = OfferType::Simple;
    // The group owns its offers; a chain goes through them in this order.
    std::vector<std::unique_ptr<IOffer>> offers;
    KR_FIELDS(Required(offerTag), offerType, offers);
};

class OffersDatabase final : public KRDatabase {
public:
    std::vector<OffersContainer> offersContainer;
    KR_FIELDS(offersContainer);

    std::string Title() const override { return "Offers"; }

private:
    // Two groups may not share an offerTag, so a tag leads to at most one group.
    void OnLoaded(const Json& source) const {
        RequireDistinctKeys(source, "offersContainer", offersContainer, &OffersContainer::offerTag);
    }
};

}  // namespace game
