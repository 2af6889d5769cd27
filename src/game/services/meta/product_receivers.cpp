#include "game/services/meta/product_receivers.h"

#include "game/services/ads/ads_service.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/reward_receivers.h"

namespace game {

void AddItemReceiver::Receive() { _container->Require<IItemService<int>>().Add(itemTag, count); }

void AddRandomItemReceiver::Receive() { SpreadItems(*_container, itemTags, count, minCount); }

void AddLootBoxReceiver::Receive() { _container->Require<LootBoxService>().AddLootBox(lootBoxTag, count); }

void NoAdsReceiver::Receive() { _container->Require<IAdsService>().TakeNoAds(); }

}  // namespace game
