#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "game/model/offers/product_receiver.h"
#include "korvane/tags/tag.h"

namespace game {

/// What the kinds below share. It finds its services when it grants, so Init may come before theirs.
class ProductReceiver : public IKRProductReceiver {
public:
    void Init(IKRContainer& container) final { _container = container; }

protected:
    Ref<IKRContainer> _container;
};

class AddItemReceiver final : public ProductReceiver {
public:
    KRTag itemTag;
    int count = 1;
    KR_FIELDS(Required(itemTag), count);

    void Receive() override;
    RewardReceivers Shown() const override;
};

/// Deals the count among the items of its list.
class AddRandomItemReceiver final : public ProductReceiver {
public:
    KRTag itemTag;  ///< The one to show.
    std::vector<KRTag> itemTags;
    int count = 1;
    int minCount = 0;  ///< The least of each.
    KR_FIELDS(Required(itemTag), Required(itemTags), count, minCount);

    void Receive() override;
    RewardReceivers Shown() const override;
};

class AddLootBoxReceiver final : public ProductReceiver {
public:
    KRTag lootBoxTag;
    int count = 1;
    KR_FIELDS(Required(lootBoxTag), count);

    void Receive() override;
    /// A cell a box, since a box's cell has no count.
    RewardReceivers Shown() const override;
};

/// Ends interstitials and the banner for good.
class NoAdsReceiver final : public ProductReceiver {
public:
    void Receive() override;
};

}  // namespace game
