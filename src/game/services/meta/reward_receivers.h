#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/enum.h"
#include "game/ids/kinds.h"
#include "game/model/rarity.h"
#include "game/model/rewards/reward_receiver.h"
#include "korvane/tags/tag.h"

namespace game {

/// What the kinds below share. It finds its services when it grants, so Init may come before theirs.
class RewardReceiver : public IRewardReceiver {
public:
    int count = 1;
    KR_FIELDS(count);

    int Count() const final { return count; }
    void Init(IKRContainer& container) final { _container = container; }

protected:
    Ref<IKRContainer> _container;
};

class ItemRewardReceiver final : public RewardReceiver {
public:
    ItemRewardReceiver() = default;
    ItemRewardReceiver(const KRTag& item, int amount) : itemTag(item) { count = amount; }

    KRTag itemTag;
    KR_DERIVED_FIELDS(RewardReceiver, Required(itemTag));

    void Receive() override;
};

/// One: an item of the list gets the whole count. Spread: the count is dealt among them all.
KR_ENUM(RandomCountType, One, Spread);

class RandomItemReceiver final : public RewardReceiver {
public:
    KRTag itemTag;  ///< The one to show. With One, it becomes the item that was drawn.
    std::vector<KRTag> itemTags;
    RandomCountType countType = RandomCountType::Spread;
    int minCount = 0;  ///< The least that Spread gives of each.
    KR_DERIVED_FIELDS(RewardReceiver, Required(itemTag), Required(itemTags), countType, minCount);

    void Receive() override;
};

/// Gear of any type.
class RandomStuffReceiver final : public RewardReceiver {
public:
    Rarity rarity = Rarity::Common;
    KRStuff Stuff;  ///< The type that was drawn last; absent before.
    KR_DERIVED_FIELDS(RewardReceiver, rarity);

    void Receive() override;
};

class LootBoxRewardReceiver final : public RewardReceiver {
public:
    KRTag lootBoxTag;
    KR_DERIVED_FIELDS(RewardReceiver, Required(lootBoxTag));

    void Receive() override;
};

/// Unlocks the comrade.
class ComradeRewardReceiver final : public RewardReceiver {
public:
    KRComrade comrade;
    KR_DERIVED_FIELDS(RewardReceiver, Required(comrade));

    void Receive() override;
};

/// In their order.
void ReceiveAll(const RewardReceivers& receivers, IKRContainer& container);

/// Puts `count` items into the wallet: `minCount` of each kind while they last, and the rest at random.
void SpreadItems(IKRContainer& container, const std::vector<KRTag>& itemTags, int count, int minCount);

}  // namespace game
