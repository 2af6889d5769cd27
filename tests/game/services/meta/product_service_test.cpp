/*
 * Checks that granting a product delivers its receivers and records the ownership before listeners
 * hear of it, and that the ownership survives a restart. A counting receiver is added to a record
 * of the loaded database, and the listener writes down what it can see at the moment of the
 * signal.
 */
#include "game/services/meta/product_service.h"

#include "game/game_test.h"
#include "game/ids/products.h"
#include "game/model/offers/products_database.h"
#include "game/services/core/save_service.h"

namespace game {
namespace {

// The count lives in the test, since the receiver itself is moved into the database record. The
// referenced int must outlive that record's use of it.
struct CountingReceiver final : IKRProductReceiver {
    explicit CountingReceiver(int& counter) : count(counter) {}
    void Init(IKRContainer&) override {}
    void Receive() override { ++count; }
    int& count;
};

using ProductServiceTest = GameTest;

TEST_F(ProductServiceTest, AGrantIsDeliveredAndSavedBeforeItIsAnnounced) {
    int received = 0;
    // The last check expects No_Ads not to be owned, so the record taken here must be another
    // product.
    KRProductContainer& record = Get<KRProductsDatabase>().products.back();
    record.receivers.push_back(std::make_unique<CountingReceiver>(received));
    const KRProduct product = KRProduct::FromContainer(record);

    auto& products = Get<ProductService>();
    const Scope scope;
    std::vector<std::string> heard;
    products.ProductGranted.Subscribe(scope, [&](const KRProduct& granted, bool isGranted) {
        // Ownership and deliveries are read inside the handler. "true true 1" therefore means that
        // both were done before the signal, where "true false 0" would mean a signal sent too
        // early.
        heard.push_back(fmt::format("{} {} {}", isGranted, products.IsOwned(granted), received));
    });
    // An unset product is refused, yet listeners still hear of it with false.
    EXPECT_FALSE(products.Grant(KRProduct::None()));
    EXPECT_TRUE(products.Grant(product));
    EXPECT_THAT(heard, testing::ElementsAre("false false 0", "true true 1"));

    Restart();
    EXPECT_TRUE(Get<ISaveService>().Has(product.Name()));
    EXPECT_TRUE(Get<ProductService>().IsOwned(product));
    EXPECT_FALSE(Get<ProductService>().IsOwned(KRProducts::No_Ads));
}

}  // namespace
}  // namespace game
