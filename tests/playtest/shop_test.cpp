#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/device/screen.h"
#include "engine/ui/text.h"
#include "game/ids/products.h"
#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/root/start.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/offers_service.h"
#include "game/services/meta/product_service.h"
#include "game/services/meta/reward_service.h"
#include "game/services/meta/stuff_service.h"
#include "playtest/robot.h"
#include "playtest/sight.h"
#include "support/expected_errors.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

constexpr int kStartGems = 500;
constexpr int kRareBoxesForGems = 360;  // five boxes, on the shop's shelf
constexpr int kRareBoxPrice = 80;       // one more, on the opening screen
constexpr float kOpening = 2.5f;        // seconds: the chest's jump and the reveal

/// What the shop, the boxes, the chain of offers and the wheel leave in the save.
struct Holdings {
    int gems = 0;
    int cash = 0;
    int rareBoxes = 0;
    std::size_t gear = 0;
    bool isFirstDealTaken = false;
    int spins = 0;
    bool hasStarterPack = false;

    static Holdings Now() {
        auto& wallet = GameRun::Get<IItemService<int>>();
        return {.gems = wallet.Get(KRTags::Items__Gem),
                .cash = wallet.Get(KRTags::Items__Cash),
                .rareBoxes = GameRun::Get<LootBoxService>().GetLootBoxCount(KRTags::LootBox__Rare),
                .gear = GameRun::Get<KRStuffService>().GetAvailableStuff().size(),
                .isFirstDealTaken =
                    GameRun::Get<OffersService>().IsReceived(KRTags::Offers__Chain_01, KRTags::Offers__OffersChain_01),
                .spins = GameRun::Get<RewardService>().GetOpenCount(KRTags::Rewards__Lucky_Spin),
                .hasStarterPack = GameRun::Get<ProductService>().IsOwned(KRProducts::Starter_Pack)};
    }

    bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& held, std::ostream* out) {
    *out << held.gems << " gems, " << held.cash << " cash, " << held.rareBoxes << " rare boxes, " << held.gear
         << " gear, first deal " << (held.isFirstDealTaken ? "taken" : "open") << ", " << held.spins << " spins";
}

/// A player with some gems who shops, opens boxes, takes a deal and spins the wheel, all by taps, and comes back.
class ShopTest : public testing::Test {
protected:
    RunSettings Settings() const {
        RunSettings settings;
        settings.engine.saveFolder = _save.Path();
        return settings;
    }

    static void ReachLobbyWithGems(Robot& hands) {
        hands.ReachLobby();
        GameRun::Get<IItemService<int>>().Add(KRTags::Items__Gem, kStartGems);
    }

    test::TemporaryFolder _save;
};

TEST_F(ShopTest, WhatIsBoughtOpenedTakenAndWonByTapsIsThereAfterARestart) {
    Holdings before;
    Holdings after;
    {
        GameRun run(Settings());
        StartGame();
        Robot hands(run);
        ReachLobbyWithGems(hands);
        before = Holdings::Now();

        hands.Tap("Screens/Lobby/Shop");
        hands.Until(KRScreens::Screens__Shop);
        hands.Wait(1);
        hands.Tap("Rare/Buy");
        hands.Tap("Epic/Buy");  // Beyond what is left: refused.
        hands.Tap("Legendary/Buy");
        Holdings held = Holdings::Now();
        EXPECT_EQ(held.gems, kStartGems - kRareBoxesForGems);
        EXPECT_EQ(held.rareBoxes, before.rareBoxes + 5);

        hands.Tap("Rare/Open");
        hands.Until(KRScreens::Screens__LootBox_Open);
        hands.Wait(kOpening);
        hands.Tap("Screens/LootBox Open/Buy");
        hands.Tap("Screens/LootBox Open/Open");
        hands.Wait(kOpening);
        held = Holdings::Now();
        EXPECT_EQ(held.gems, kStartGems - kRareBoxesForGems - kRareBoxPrice);
        EXPECT_EQ(held.rareBoxes, before.rareBoxes + 5 + 1 - 2);
        EXPECT_EQ(held.gear, before.gear + 2);
        hands.Tap("Screens/LootBox Open/Buy");  // 60 gems are not enough for another.
        EXPECT_EQ(Holdings::Now().gems, held.gems);
        hands.Tap("Screens/LootBox Open/Close");
        hands.Until(KRScreens::Screens__Shop);
        hands.Tap("Screens/Shop/Close");
        hands.Until(KRScreens::Screens__Lobby);

        hands.Tap("Screens/Lobby/ChainOffer");
        hands.Until(KRScreens::Popups__ChainOffer);
        hands.Wait(1);
        hands.Tap("Offer 1/Action/Take");
        EXPECT_FALSE(hands.TryTap("Offer 1/Action/Take"));  // Taken: its button is gone.
        hands.Tap("Popups/ChainOffer/Close");
        hands.Until(KRScreens::Screens__Lobby);

        hands.Tap("Screens/Lobby/Lucky Spin");
        hands.Until(KRScreens::Screens__Lucky_Spin);
        hands.Wait(1);
        hands.Tap("Screens/Lucky Spin/Spin");
        hands.Tap("Screens/Lucky Spin/Spin");  // While it turns: nothing.
        hands.Wait(GameRun::Get<RewardService>().GetSpinDuration() + 1);
        hands.Until(KRScreens::Popups__Rewards);  // What the wheel gave.
        hands.Tap("Popups/Rewards/Claim");
        hands.Wait(0.5);
        hands.Tap("Screens/Lucky Spin/Close");
        hands.Until(KRScreens::Screens__Lobby);

        hands.Tap("Screens/Lobby/StarterPackOffer");
        hands.Until(KRScreens::Popups__StarterPackOffer);
        hands.Wait(1);
        const int gemsBeforePack = Holdings::Now().gems;
        hands.Tap("Popups/StarterPackOffer/Buy");
        hands.Wait(1);
        EXPECT_EQ(Holdings::Now().gems, gemsBeforePack + 200);
        EXPECT_FALSE(hands.TryTap("Screens/Lobby/StarterPackOffer"));  // Owned: its button hides.

        after = Holdings::Now();
        EXPECT_TRUE(after.hasStarterPack);
        EXPECT_TRUE(after.isFirstDealTaken);
        EXPECT_GE(after.cash, before.cash + 300);
        EXPECT_EQ(after.spins, before.spins + 1);
    }
    GameRun run(Settings());
    StartGame();
    Robot(run).ReachLobby();
    EXPECT_EQ(Holdings::Now(), after);
}

std::optional<SeenButton> Seen(std::string_view id) {
    for (SeenButton& button : VisibleButtons()) {
        if (button.id == id) return std::move(button);
    }
    return std::nullopt;
}

/// The counts of a shop card's rows, top to bottom.
std::vector<std::string> RowsOf(const SeenButton& buy) {
    std::vector<std::string> rows;
    for (const Ref<SceneObject>& row : buy.rect->GetObject().Parent()->Find("Amounts")->Children()) {
        if (row->IsActiveInHierarchy()) rows.push_back(row->Find("Count")->GetComponent<Text>()->GetText());
    }
    return rows;
}

// The starter pack reads its gems, cash and boxes and a store's price, shows what a tap gave, and leaves the lobby's
// row of offers without a gap.
TEST_F(ShopTest, APackShowsAllItGivesAndItsPriceAndThenWhatItGave) {
    GameRun run(Settings());
    StartGame();
    Robot hands(run);
    hands.ReachLobby();
    const auto lobbyOffer = [](std::string_view id) { return Seen(id).value().rect->ScreenRect().Center(); };
    const float starterX = lobbyOffer("Screens/Lobby/StarterPackOffer").x;
    const float blueprintsX = lobbyOffer("Screens/Lobby/BlueprintPackOffer").x;

    hands.Tap("Screens/Lobby/Shop");
    hands.Until(KRScreens::Screens__Shop);
    hands.Wait(1);
    const auto area = Screen::Area();
    hands.Drag(area.PointAt({0.5f, 0.3f}), area.PointAt({0.5f, 0.5f}), 20);  // down to the packs
    hands.Wait(2);
    const std::optional<SeenButton> buy = Seen("Screens/Shop/Starter Pack");
    ASSERT_TRUE(buy && buy->FreePoint());
    EXPECT_THAT(buy->texts, testing::Contains("$1.99"));
    EXPECT_THAT(RowsOf(*buy), testing::ElementsAre("200", "2000", "2"));

    hands.Tap("Screens/Shop/Starter Pack");
    hands.Until(KRScreens::Popups__Rewards);
    EXPECT_THAT(DescribeInterface(), testing::AllOf(testing::HasSubstr("\"200\""), testing::HasSubstr("\"2000\"")));
    EXPECT_EQ(GameRun::Get<RewardService>().GetRuntimeReceivers().size(), 4);  // the gems, the cash and two boxes
    hands.Tap("Popups/Rewards/Claim");
    hands.Wait(1);
    EXPECT_FALSE(hands.TryTap("Screens/Shop/Starter Pack"));  // Owned: its card is gone.
    hands.Tap("Screens/Shop/Close");
    hands.Until(KRScreens::Screens__Lobby);
    hands.Wait(1);
    EXPECT_FALSE(Seen("Screens/Lobby/StarterPackOffer"));
    // Left as an empty slot, the next button would stand where it stood; the row, centred, closes up by half a slot.
    EXPECT_NEAR(lobbyOffer("Screens/Lobby/BlueprintPackOffer").x, blueprintsX - (blueprintsX - starterX) / 2, 2.0f);
}

TEST_F(ShopTest, OnAFullDiskThePlayerIsToldOnceAndWhatIsBoughtIsSavedWhenThereIsRoom) {
    constexpr auto kRetry = std::chrono::milliseconds(2100);  // the store's pause between tries, and a little
    constexpr float kNoticeTime = 9;                          // seconds; it shows for eight
    const auto isTold = [] { return DescribeInterface().find("Progress cannot be saved") != std::string::npos; };
    Holdings bought;
    {
        GameRun run(Settings());
        StartGame();
        Robot hands(run);
        ReachLobbyWithGems(hands);
        hands.Tap("Screens/Lobby/Shop");
        hands.Until(KRScreens::Screens__Shop);
        hands.Wait(1);
        const test::ExpectedErrors errors;
        {
            const test::FullDisk fullDisk;
            hands.Tap("Rare/Buy");
            hands.Wait(0.5f);
            EXPECT_TRUE(isTold());
            hands.Wait(kNoticeTime);
            EXPECT_FALSE(isTold());
        }
        std::this_thread::sleep_for(kRetry);
        hands.Wait(0.5f);
        bought = Holdings::Now();
        EXPECT_EQ(bought.gems, kStartGems - kRareBoxesForGems);
        EXPECT_FALSE(isTold());
        EXPECT_THAT(errors.Messages(), testing::ElementsAre(testing::HasSubstr("cannot be saved")));
    }
    GameRun run(Settings());
    StartGame();
    Robot(run).ReachLobby();
    EXPECT_EQ(Holdings::Now(), bought);
}

}  // namespace
}  // namespace playtest
