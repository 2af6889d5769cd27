/*
 * Pays out rewards into the wallet, the gear, the loot boxes and the comrades. ReceiveAll hands
 * each receiver the container and then runs it, in that order, because Receive finds its service
 * through it. SpreadItems deals a count among several items and pays the wallet once for each.
 */
#include "game/services/meta/reward_receivers.h"

#include "engine/core/list.h"
#include "game/services/core/random_service.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/stuff_service.h"

namespace game {
namespace {

// Needs at least one tag; an empty list has no index to draw.
KRTag DrawFrom(const std::vector<KRTag>& tags) { return At(tags, RandomService::Range(0, Count(tags) - 1)); }

}  // namespace

void ItemRewardReceiver::Receive() { _container->Require<IItemService<int>>().Add(itemTag, count); }

void RandomItemReceiver::Receive() {
    if (countType == RandomCountType::Spread) return SpreadItems(*_container, itemTags, count, minCount);
    itemTag = DrawFrom(itemTags);
    _container->Require<IItemService<int>>().Add(itemTag, count);
}

void RandomStuffReceiver::Receive() {
    auto& gear = _container->Require<KRStuffService>();
    // Drawn once, before the loop, so all copies are of one type.
    Stuff = gear.GetRandomStuffType();
    for (int copy = 0; copy < count; ++copy) gear.AddStuff(Stuff, rarity);
}

void LootBoxRewardReceiver::Receive() { _container->Require<LootBoxService>().AddLootBox(lootBoxTag, count); }

void ComradeRewardReceiver::Receive() { _container->Require<KRComradeService>().Unlock(comrade); }

void ReceiveAll(const RewardReceivers& receivers, IKRContainer& container) {
    for (const auto& receiver : receivers) {
        receiver->Init(container);
        receiver->Receive();
    }
}

void SpreadItems(IKRContainer& container, const std::vector<KRTag>& itemTags, int count, int minCount) {
    OrderedMap<KRTag, int> shares;
    for (const KRTag& item : itemTags) {
        // With 5 to deal and a least of 3, the first item gets 3, the second the remaining 2 and a
        // third none. A tag listed twice collects both shares.
        const int least = std::min(minCount, count);
        shares[item] += least;
        count -= least;
    }
    // With 10 to deal among two items at a least of 3, 4 are left to draw one by one.
    for (; count > 0; --count) ++shares[DrawFrom(itemTags)];

    auto& wallet = container.Require<IItemService<int>>();
    for (const auto& [item, share] : shares) {
        if (share > 0) wallet.Add(item, share);
    }
}

}  // namespace game
