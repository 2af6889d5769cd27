/*
 * Runs the offers service on a small offers database that replaces the content's, and checks
 * prices, order, persistence and the counts that cards show. The fixture restarts the game on that
 * database before a test body runs, and a test calls the same restart again to see what the saved
 * preferences bring back. An offer is addressed by its container's tag followed by its own tag.
 * Results are read where the rewards land: in the wallet, in the preferences and in the other
 * services.
 */
#include "game/services/meta/offers_service.h"

#include "game/analytics_recorder.h"
#include "game/ids/comrades.h"
#include "game/ids/products.h"
#include "game/services/ads/ads_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/meta_test.h"
#include "game/services/meta/product_service.h"
#include "game/services/meta/reward_receivers.h"
#include "game/services/meta/shop_service.h"
#include "game/services/meta/stuff_service.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr KRTag kShop = KRTags::Offers__Shop;
constexpr KRTag kExchange = KRTags::Offers__Cash_01;
constexpr KRTag kChain = KRTags::Offers__Chain_01;
constexpr KRTag kFree = KRTags::Offers__OffersChain_01;
constexpr KRTag kForAnAd = KRTags::Offers__OffersChain_02;
constexpr KRTag kPurchase = KRTags::Offers__OffersChain_03;

// The exchange pays cash through two receivers, so one take gives 507 while a card shows 500. The
// order inside the chain is part of the tests: its offers open one after another, and the free
// offer's receivers are reached by index, 2 for the random gear and 4 for the single random item.
constexpr const char* kOffers = R"({"type": "OffersDatabase", "offersContainer": [
  {"offerTag": "Offers/Shop", "offers": [
    {"type": "ExchangeOffer", "offerTag": "Offers/Cash_01", "costTag": "Items/Gem", "costValue": 20, "rewardReceivers": [
      {"type": "ItemRewardReceiver", "itemTag": "Items/Cash", "count": 500},
      {"type": "ItemRewardReceiver", "itemTag": "Items/Cash", "count": 7}]}]},
  {"offerTag": "Offers/Chain_01", "offerType": "Chain", "offers": [
    {"type": "FreeOffer", "offerTag": "Offers/OffersChain_01", "rewardReceivers": [
      {"type": "LootBoxRewardReceiver", "lootBoxTag": "LootBox/Epic", "count": 2},
      {"type": "ComradeRewardReceiver", "comrade": "Blitz"},
      {"type": "RandomStuffReceiver", "rarity": "Legendary"},
      {"type": "RandomItemReceiver", "itemTag": "Items/Blueprints", "count": 9, "minCount": 4,
       "itemTags": ["Blueprints/Boots", "Blueprints/Helmet"]},
      {"type": "RandomItemReceiver", "itemTag": "Items/Blueprints", "count": 3, "countType": "One",
       "itemTags": ["Blueprints/Trousers", "Blueprints/Accessory"]}]},
    {"type": "RewardOffer", "offerTag": "Offers/OffersChain_02", "rewardTag": "Rewards/Revive"},
    {"type": "PurchaseOffer", "offerTag": "Offers/OffersChain_03", "product": "Gems 1"}]}]})";

class OffersServiceTest : public MetaTest {
protected:
    OffersServiceTest() { Reopen(); }

    // Replaced files last for one run only, so a plain Restart would bring back the content's own
    // offers and the chain tested here would be gone.
    void Reopen() {
        RestartOn({{"databases/offers", kOffers}});
        RunFrames(5);  // An ad loads.
    }

    static OffersService& Offers() { return Get<OffersService>(); }
    static ShopService& Shop() { return Get<ShopService>(); }
};

TEST_F(OffersServiceTest, AnExchangeNeedsItsWholePriceAndCanBeRepeated) {
    SetWallet(kCash, 0);
    SetWallet(kGem, 59);
    const AnalyticsRecorder analytics;
    Hear(Offers().OfferActivated, "taken");
    // The third attempt finds 59 - 2 * 20 = 19 gems against a price of 20. It must take nothing,
    // pay nothing and raise no signal.
    for (int attempt = 0; attempt < 3; ++attempt) Offers().Activate(kShop, kExchange);

    EXPECT_EQ(Wallet().Get(kGem), 19);
    EXPECT_EQ(Wallet().Get(kCash), 2 * 507);
    EXPECT_THAT(_heard, ElementsAre("taken", "taken"));
    ASSERT_EQ(analytics.events.size(), 2u);
    // Only the start is matched, because the text after "game_time=" depends on the run.
    EXPECT_THAT(analytics.events[0],
                testing::StartsWith("chain_offer_take level_number=0 name=Offers/Cash_01 type=Exchange game_time="));
    // An exchange can be repeated, so taking it does not complete its container.
    EXPECT_FALSE(Offers().IsAllComplete(kShop));
}

TEST_F(OffersServiceTest, AChainIsTakenOnceInOrderAcrossRestarts) {
    const auto before = Preferences::Get().All();
    // Three refusals: an offer ahead of its turn, an offer that belongs to another container, and
    // a tag that names no container. Comparing all the preferences shows that none of them leaves
    // a trace in the save.
    Offers().Activate(kChain, kPurchase);
    Offers().Activate(kChain, kExchange);
    Offers().Activate(kCash, kFree);
    EXPECT_EQ(Preferences::Get().All(), before);

    Offers().Activate(kChain, kFree);
    Reopen();
    EXPECT_TRUE(Offers().IsReceived(kChain, kFree));
    EXPECT_FALSE(Offers().IsAvailable(kChain, kFree));

    Offers().Activate(kChain, kForAnAd);
    // Activating this offer only starts the ad. It counts as received once the ad has played, and
    // the purchase after it depends on that.
    EXPECT_FALSE(Offers().IsReceived(kChain, kForAnAd));
    WatchAd();
    // With the gems at 0, the balance after the purchase is exactly what it paid and can be
    // compared with the count on the card.
    SetWallet(kGem, 0);
    Offers().Activate(kChain, kPurchase);
    EXPECT_EQ(Wallet().Get(kGem), Shop().GetCount(kChain, kPurchase, kGem));

    Reopen();
    EXPECT_TRUE(Offers().IsAllComplete(kChain));
    // The chain's progress is one number saved under the container's id: 3 once its three offers
    // are taken.
    EXPECT_EQ(Preferences::Get().GetInt(fmt::format("Offer_{}", kChain.Id())), 3);
}

TEST_F(OffersServiceTest, EveryKindOfReceiverGrantsWhatItShows) {
    Offers().Activate(kChain, kFree);
    const RewardReceivers& receivers = *Offers().GetReceivers(kChain, kFree);

    EXPECT_EQ(Get<LootBoxService>().GetLootBoxCount(KRTags::LootBox__Epic), 2);
    EXPECT_TRUE(Get<KRComradeService>().IsUnlock(KRComrades::Blitz));
    EXPECT_TRUE(Get<KRStuffService>().HasStuff(Rarity::Legendary));
    // The receiver keeps the gear it drew. The cast to a reference throws if the receivers' order
    // in the database changes.
    EXPECT_TRUE(dynamic_cast<RandomStuffReceiver&>(*receivers[2]).Stuff.IsSet());
    // A count of 9 with a minimum of 4 over two tags can only split into 4 and 5. Which tag gets
    // which is random, so the order is left open.
    EXPECT_THAT(std::vector({Wallet().Get(KRTags::Blueprints__Boots), Wallet().Get(KRTags::Blueprints__Helmet)}),
                testing::UnorderedElementsAre(4, 5));
    // With "countType" One the whole 3 goes to a single tag, and the receiver's itemTag tells
    // which to look up after the grant.
    EXPECT_EQ(Wallet().Get(dynamic_cast<RandomItemReceiver&>(*receivers[4]).itemTag), 3);
}

TEST_F(OffersServiceTest, CardsShowTheFirstMatchingCountAndThePrice) {
    EXPECT_EQ(Shop().GetCount(kShop, kExchange, kCash), 500);
    EXPECT_EQ(Shop().GetCount(kChain, kFree, KRTags::LootBox__Epic), 2);
    // The two blueprint receivers are not added up: the first one's 9 is shown, not 12.
    EXPECT_EQ(Shop().GetCount(kChain, kFree, KRTags::Items__Blueprints), 9);
    // The gems here are the cost, not a reward, so nothing matches and the count is -1.
    EXPECT_EQ(Shop().GetCount(kShop, kExchange, kGem), -1);
    EXPECT_EQ(Shop().GetCount(kChain, kForAnAd, kGem), -1);
    EXPECT_EQ(Offers().GetPrice(kShop, kExchange), std::pair(kGem, 20));
    // An offer without a price gives an unset tag with -1, not a price of 0.
    EXPECT_EQ(Offers().GetPrice(kChain, kFree), std::pair(KRTag(), -1));
}

// A pack's card lists its boxes beside its items, and its button reads as a platform's store words a price.
TEST_F(OffersServiceTest, APacksCardCountsItsBoxesAndReadsTheStoresPrice) {
    // Only the offers database is replaced, so these numbers follow the game's own product data
    // and change with it.
    EXPECT_EQ(Shop().GetCount(KRProducts::Starter_Pack, kGem), 200);
    EXPECT_EQ(Shop().GetCount(KRProducts::Starter_Pack, KRTags::LootBox__Rare), 2);
    EXPECT_EQ(Shop().GetCount(KRProducts::Starter_Pack, KRTags::LootBox__Epic), -1);
    EXPECT_EQ(Shop().GetCount(KRProducts::Gear_Pack, KRTags::LootBox__Epic), 3);
    EXPECT_EQ(Shop().GetCount(KRProducts::Blueprint_Pack, KRTags::Items__Blueprints), 60);
    EXPECT_EQ(Get<ProductService>().GetPrice(KRProducts::Starter_Pack), "$1.99");
    EXPECT_EQ(Get<ProductService>().GetPrice(KRProduct::None()), "");
}

TEST_F(OffersServiceTest, NoAdsOutlastsTheRun) {
    Get<ProductService>().Grant(KRProducts::No_Ads);
    // The restart makes sure the answer comes from the save and not from memory.
    Reopen();
    EXPECT_TRUE(Get<IAdsService>().IsNoAds());
}

}  // namespace
}  // namespace game
