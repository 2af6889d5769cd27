#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ids/kinds.h"
#include "game/model/offers/product_receiver.h"
#include "korvane/core/database.h"

namespace game {

struct KRProductContainer : KRTypeContainer {
    std::string storeId;  ///< Its name in a store and in analytics.
    /// The price as a platform's store words it, "$4.99"; the local store, which takes no payment, shows it.
    std::string samplePrice;
    std::vector<std::unique_ptr<IKRProductReceiver>> receivers;
    KR_DERIVED_FIELDS(KRTypeContainer, storeId, samplePrice, receivers);
};

class KRProductsDatabase final : public KRDatabase {
public:
    std::vector<KRProductContainer> products;
    KR_FIELDS(products);

    std::string Title() const override { return "Products"; }

private:
    std::vector<KRGenerationData> Generate() const override {
        return {KRGenerationData::Of<KRProduct>("KRProducts", products)};
    }
};

}  // namespace game
