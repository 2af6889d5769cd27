/*
 * Grants what a product holds, and for items and boxes describes it as reward receivers for
 * display. Receive changes the wallet, the boxes or the adverts; the Shown methods here only build
 * fresh receivers from the same fields and grant nothing.
 */
#include "game/services/meta/product_receivers.h"

#include "game/services/ads/ads_service.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/reward_receivers.h"

namespace game {

void AddItemReceiver::Receive() { _container->Require<IItemService<int>>().Add(itemTag, count); }

RewardReceivers AddItemReceiver::Shown() const { return {std::make_shared<ItemRewardReceiver>(itemTag, count)}; }

void AddRandomItemReceiver::Receive() { SpreadItems(*_container, itemTags, count, minCount); }

RewardReceivers AddRandomItemReceiver::Shown() const {
    // The counting type keeps its default, Spread, which matches how Receive deals the count.
    auto shown = std::make_shared<RandomItemReceiver>();
    shown->itemTag = itemTag;
    shown->itemTags = itemTags;
    shown->count = count;
    shown->minCount = minCount;
    return {shown};
}

void AddLootBoxReceiver::Receive() { _container->Require<LootBoxService>().AddLootBox(lootBoxTag, count); }

RewardReceivers AddLootBoxReceiver::Shown() const {
    RewardReceivers shown;
    // A count of 3 gives three cells, each with the default count of 1.
    for (int box = 0; box < count; ++box) {
        auto cell = std::make_shared<LootBoxRewardReceiver>();
        cell->lootBoxTag = lootBoxTag;
        shown.push_back(std::move(cell));
    }
    return shown;
}

void NoAdsReceiver::Receive() { _container->Require<IAdsService>().TakeNoAds(); }

}  // namespace game
