/*
 * Finds the number to show for one item or loot box tag in an offer or a product. An offer with
 * receivers of its own is searched directly, and one without them is answered from its product.
 * Both searches stop at the first receiver that matches, so later ones for the same tag are not
 * added to the count.
 */
#include "game/services/meta/shop_service.h"

#include "game/services/meta/offers_service.h"
#include "game/services/meta/product_receivers.h"
#include "game/services/meta/product_service.h"
#include "game/services/meta/reward_receivers.h"

namespace game {
namespace {

// The tag sits in a different field of each kind of receiver, hence the casts. A receiver of
// another kind never matches.
bool Shows(const IRewardReceiver* receiver, const KRTag& tag) {
    if (const auto* item = dynamic_cast<const ItemRewardReceiver*>(receiver)) return item->itemTag == tag;
    if (const auto* box = dynamic_cast<const LootBoxRewardReceiver*>(receiver)) return box->lootBoxTag == tag;
    const auto* random = dynamic_cast<const RandomItemReceiver*>(receiver);
    return random && random->itemTag == tag;
}

}  // namespace

ShopService::ShopService() : _productService(*this), _offersService(*this) {}

int ShopService::GetCount(const KRTag& groupTag, const KRTag& offerTag, const KRTag& tag) const {
    const RewardReceivers* receivers = _offersService->GetReceivers(groupTag, offerTag);
    if (!receivers) return GetCount(_offersService->GetKRProduct(groupTag, offerTag), tag);
    for (const auto& receiver : *receivers) {
        if (Shows(receiver.get(), tag)) return receiver->Count();
    }
    // It is -1 and not 0, so a receiver that grants 0 can be told from no receiver at all.
    return kNotGranted;
}

int ShopService::GetCount(const KRProduct& product, const KRTag& tag) const {
    for (const auto& receiver : _productService->GetReceivers(product)) {
        const auto* item = dynamic_cast<const AddItemReceiver*>(receiver.get());
        if (item && item->itemTag == tag) return item->count;
        const auto* random = dynamic_cast<const AddRandomItemReceiver*>(receiver.get());
        if (random && random->itemTag == tag) return random->count;
        const auto* box = dynamic_cast<const AddLootBoxReceiver*>(receiver.get());
        if (box && box->lootBoxTag == tag) return box->count;
    }
    return kNotGranted;
}

}  // namespace game
