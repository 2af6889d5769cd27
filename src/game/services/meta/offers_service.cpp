/*
 * Keeps the offers in groups and says which can be taken, which are received and what they cost or
 * bring. Init must run first: it hands the container to each offer and builds a group for every
 * entry of the database, pointing to that entry's data. Lookups of a single offer go through
 * GetOffer, and Find narrows them by kind. Activate gives the offer a callback; when that reports
 * a grant, OnOfferTaken moves the chain on, sends analytics and raises the signal.
 */
#include "game/services/meta/offers_service.h"

#include "engine/core/list.h"
#include "game/services/analytics/general_events.h"
#include "game/services/core/save_service.h"
#include "game/services/core/tech_service.h"
#include "game/services/level/level_service.h"
#include "korvane/analytics/analytics_service.h"

namespace game {
namespace {

// The key under which a chain's progress is saved: with another prefix, chains already begun would
// read as unsaved.
std::string ChainKey(const KRTag& groupTag) { return "Offer_" + std::string(groupTag.Id()); }

}  // namespace

OffersService::OffersService()
    : _container(*this),
      _offersDatabase(*this),
      _saveService(*this),
      _techService(*this),
      _levelService(*this),
      _analyticsService(*this) {}

void OffersService::Init() {
    for (const OffersContainer& data : _offersDatabase->offersContainer) {
        for (const auto& offer : data.offers) offer->Init(*_container);
        Group& group = _groups.Add(data.offerTag, {&data, Saved<int>(ChainKey(data.offerTag))});
        // A simple group's count is never loaded, so the other methods ask IsChain before they
        // read it.
        if (group.IsChain()) group.taken.Load(*_saveService);
    }
}

IOffer* OffersService::GetOffer(const KRTag& groupTag, const KRTag& offerTag, int& index) const {
    if (const Group* group = _groups.Find(groupTag)) {
        for (index = 0; index < Count(group->data->offers); ++index) {
            IOffer& offer = *At(group->data->offers, index);
            if (offer.OfferTag() == offerTag) return &offer;
        }
    }
    // After a vain search the loop has left the index at the number of offers.
    index = -1;
    return nullptr;
}

IOffer* OffersService::GetOffer(const KRTag& groupTag, const KRTag& offerTag) const {
    int index = -1;
    return GetOffer(groupTag, offerTag, index);
}

bool OffersService::IsAvailable(const KRTag& groupTag, const KRTag& offerTag) const {
    int index = -1;
    if (!GetOffer(groupTag, offerTag, index)) return false;
    const Group& group = _groups.At(groupTag);
    // The count of taken offers is also the index of the next: with 2 taken, index 2 is available
    // and 0 and 1 are received.
    return !group.IsChain() || index == *group.taken;
}

bool OffersService::IsReceived(const KRTag& groupTag, const KRTag& offerTag) const {
    int index = -1;
    if (!GetOffer(groupTag, offerTag, index)) return false;
    const Group& group = _groups.At(groupTag);
    return !group.IsChain() || index < *group.taken;
}

bool OffersService::IsAllComplete(const KRTag& groupTag) const {
    const Group* group = _groups.Find(groupTag);
    // At or past the end, so a chain that now lists fewer offers than were taken still counts as
    // complete.
    return group && group->IsChain() && *group->taken >= Count(group->data->offers);
}

void OffersService::Activate(const KRTag& groupTag, const KRTag& offerTag) {
    if (!IsAvailable(groupTag, offerTag)) return;
    int index = -1;
    IOffer& offer = *GetOffer(groupTag, offerTag, index);
    // The rewards and the step of the chain are saved together, also when an advert grants them later.
    const auto onResult = [this, groupTag, index](bool isGranted) {
        // A scope of its own, because the one opened below is closed by the time a late answer
        // comes.
        const auto saved = _saveService->OpenScope();
        if (isGranted) OnOfferTaken(groupTag, index);
    };
    const auto saved = _saveService->OpenScope();
    offer.Activate({*this, onResult});
}

void OffersService::OnOfferTaken(const KRTag& groupTag, int index) {
    Group& group = _groups.At(groupTag);
    if (group.IsChain()) {
        // Set from the index rather than counted up, so a repeated answer for one offer leaves the
        // chain at the same step.
        group.taken.Set(index + 1);
    }
    const IOffer& offer = *At(group.data->offers, index);
    _analyticsService->SendCustomAnalyticsEvent(ChainOfferTakeAnalyticsEvent(_levelService->GetSelectedLevelIndex(),
                                                                             offer.OfferTag().Name(), offer.OfferType(),
                                                                             _techService->GetGameTime()));
    _saveService->Announce("A listener of OfferActivated", [&] { OfferActivated.Raise(); });
}

std::pair<KRTag, int> OffersService::GetPrice(const KRTag& groupTag, const KRTag& offerTag) const {
    const auto* exchange = Find<ExchangeOffer>(groupTag, offerTag);
    return exchange ? std::pair(exchange->costTag, exchange->costValue) : std::pair(KRTag(), -1);
}

const RewardReceivers* OffersService::GetReceivers(const KRTag& groupTag, const KRTag& offerTag) const {
    const auto* offer = Find<ReceiversOffer>(groupTag, offerTag);
    return offer ? &offer->rewardReceivers : nullptr;
}

KRProduct OffersService::GetKRProduct(const KRTag& groupTag, const KRTag& offerTag) const {
    const auto* purchase = Find<PurchaseOffer>(groupTag, offerTag);
    return purchase ? purchase->product : KRProduct();
}

}  // namespace game
