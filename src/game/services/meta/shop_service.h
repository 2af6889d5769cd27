#pragma once

#include "game/ids/kinds.h"
#include "korvane/core/service.h"
#include "korvane/tags/tag.h"

namespace game {

class OffersService;
class ProductService;

/// The numbers beside the icons of the shop's cards.
class ShopService final : public IKRService {
public:
    static constexpr int kNotGranted = -1;

    ShopService();

    /// How many of that item or loot box the offer's first receiver of it grants.
    int GetCount(const KRTag& groupTag, const KRTag& offerTag, const KRTag& tag) const;
    /// Likewise, of what a product grants.
    int GetCount(const KRProduct& product, const KRTag& tag) const;

private:
    KRInject<ProductService> _productService;
    KRInject<OffersService> _offersService;
};

}  // namespace game
