/*
 * Tests opening, buying and counting loot boxes on a small database of four boxes with known
 * weights, prices and guarantees. Restarts in the middle of tests show that counts and guarantees
 * come from the save and not from memory.
 */
#include "game/services/meta/loot_box_service.h"

#include "game/analytics_recorder.h"
#include "game/services/meta/gear_test.h"

namespace game {
namespace {

using enum Rarity;
using testing::ElementsAre;
using testing::MatchesRegex;

constexpr KRTag kGameBox = KRTags::LootBox__Game;
constexpr KRTag kEpicBox = KRTags::LootBox__Epic;
constexpr KRTag kRareBox = KRTags::LootBox__Rare;
// Its entry below has a tag but no rarities, so it can be owned but opening it throws.
constexpr KRTag kBrokenBox = KRTags::LootBox__Reward;

class LootBoxServiceTest : public GearTest {
protected:
    LootBoxServiceTest() { RestartWithBoxes(); }

    // Keeps the store as it is, so tests also call it midway to read their progress back.
    void RestartWithBoxes() {
        RestartWith("{}", R"({"type": "LootBoxDatabase", "lootBoxData": [
          {"lootBoxTag": "LootBox/Epic", "lootBoxGuaranteeData": {"rarity": "Epic", "needCount": 3},
           "rarityData": [{"rarity": "Legendary"}]},
          {"lootBoxTag": "LootBox/Rare", "lootBoxGuaranteeData": {"rarity": "Rare", "needCount": 999},
           "price": {"ItemTag": "Items/Gem", "Value": 80},
           "rarityData": [{"rarity": "Common", "dropWeight": 75}, {"rarity": "Rare", "dropWeight": 25}]},
          {"lootBoxTag": "LootBox/Reward"},
          {"lootBoxTag": "LootBox/Game", "lootBoxGuaranteeData": {"rarity": "Epic", "needCount": 10},
           "rarityData": [{"rarity": "Uncommon", "dropWeight": 0}, {"rarity": "Rare", "dropWeight": 0}]}],
          "tutorialLootBoxData": [{"lootBoxStuffData": {"stuff": "Helmet/Patrol Cap", "rarity": "Rare"}}]})");
    }

    static LootBoxService& Boxes() { return Get<LootBoxService>(); }

    // Adds the box that it opens, so the number owned is the same afterwards and openings can be
    // repeated freely.
    static Rarity Open(const KRTag& box) {
        Boxes().AddLootBox(box, 1);
        Boxes().OpenLootBox(box);
        return Boxes().GetOpenedLootBoxData().rarity;
    }
};

TEST_F(LootBoxServiceTest, TheFirstGameBoxIsFixedAndLeavesTheGuaranteeAlone) {
    AnalyticsRecorder analytics;
    Hear(Boxes().LootBoxAdded, "added");
    Hear(Boxes().LootBoxOpened, "opened");
    Open(kGameBox);
    EXPECT_EQ(Gear().GetRarity({kCap, 0}), Rare);
    EXPECT_EQ(Boxes().GetOpenedLootBoxTag(), kGameBox);
    // One box was added and one opened, so the count is back at 0. The guarantee still stands at
    // its full 10, as the fixed box is not counted.
    EXPECT_EQ(Saved(kGameBox.Id()), R"({"Opened":1,"Count":0,"CurrentGuaranteeCount":10})");
    EXPECT_THAT(_heard, ElementsAre("added", "opened"));
    EXPECT_THAT(analytics.events,
                ElementsAre(MatchesRegex("lootBox_open level_number=0 game_time=[0-9.]+ "
                                         "lootBox_type=LootBox/Game cards_count=0 unique_comrade=none")));

    RestartWithBoxes();
    EXPECT_EQ(Open(kGameBox), Uncommon);  // With no weight at all, the first.
    EXPECT_EQ(Boxes().GetRarityChanceInLootBox(kGameBox, Uncommon), 0);
    // The second opening is an ordinary one and takes the guarantee from 10 to 9.
    EXPECT_EQ(Boxes().GetLootBoxGuaranteeValue(kGameBox), 9);
}

TEST_F(LootBoxServiceTest, TheGuaranteeCountsAcrossRestartsAndOverridesEvenABetterDraw) {
    // Legendary is the only rarity this box can draw, and the guarantee is Epic at every third
    // opening. The third result is therefore forced down to Epic, and the fourth shows that the
    // count began again.
    for (Rarity expected : {Legendary, Legendary, Epic, Legendary}) {
        EXPECT_EQ(Open(kEpicBox), expected);
        RestartWithBoxes();
    }
    // Four opened copies and the starter pistol.
    EXPECT_EQ(Gear().GetAvailableStuff().size(), 5u);
}

TEST_F(LootBoxServiceTest, RaritiesFollowTheirWeightsAndTheGuaranteedOneRestartsTheCount) {
    // The chance is the weight over the sum of weights: 25 / (75 + 25).
    EXPECT_EQ(Boxes().GetRarityChanceInLootBox(kRareBox, Rare), 0.25f);
    int rares = 0;
    for (int opening = 0; opening < 100; ++opening) {
        const bool isRare = Open(kRareBox) == Rare;
        // The guarantee is back at 999 only straight after a Rare; a Common leaves it lower. With
        // 100 openings the guarantee itself is never reached, so each Rare here is a true draw.
        EXPECT_EQ(Boxes().GetLootBoxGuaranteeValue(kRareBox) == 999, isRare);
        rares += isRare;
    }
    // About 25 are expected, with a standard deviation near 4.3, so a margin of 15 leaves little
    // room for a chance failure.
    EXPECT_NEAR(rares, 25, 15);
}

TEST_F(LootBoxServiceTest, ABoxIsBoughtForItsPriceOnlyWithThePriceInTheWallet) {
    SetWallet(KRTags::Items__Gem, 100);
    Hear(Boxes().LootBoxAdded, "added");
    EXPECT_TRUE(Boxes().BuyLootBox(kRareBox));
    // The price of 80 leaves 20 of the 100, too little for the second purchase below.
    EXPECT_EQ(Wallet().Get(KRTags::Items__Gem), 20);
    EXPECT_EQ(Boxes().GetLootBoxCount(kRareBox), 1);
    EXPECT_THAT(_heard, ElementsAre("added"));

    // Comparing the whole store shows that a refused purchase writes nothing at all, not merely
    // that the gems are still there.
    const Preferences::Records before = Preferences::Get().All();
    EXPECT_FALSE(Boxes().BuyLootBox(kRareBox));
    EXPECT_THROW(Boxes().BuyLootBox(KRTags::Items__Gem), Error);
    EXPECT_EQ(Preferences::Get().All(), before);
    EXPECT_THAT(_heard, ElementsAre("added"));

    RestartWithBoxes();
    EXPECT_EQ(Wallet().Get(KRTags::Items__Gem), 20);
    EXPECT_EQ(Boxes().GetLootBoxCount(kRareBox), 1);
}

TEST_F(LootBoxServiceTest, WhatCannotBeOpenedCostsNothing) {
    EXPECT_TRUE(Boxes().GetHighestLootBox().IsAbsent());
    Boxes().AddLootBox(kGameBox, 2);
    Boxes().AddLootBox(kBrokenBox, 1);
    const Preferences::Records before = Preferences::Get().All();

    // A box that is not owned, an empty tag and the removal of something that is no box are
    // ignored, while adding a non-box or opening the box without rarities throws.
    Boxes().OpenLootBox(kEpicBox);
    Boxes().OpenLootBox({});
    Boxes().RemoveLootBox(KRTags::Items__Cash, 1);
    EXPECT_THROW(Boxes().AddLootBox(KRTags::Items__Cash, 1), Error);
    EXPECT_THROW(Boxes().OpenLootBox(kBrokenBox), Error);

    EXPECT_EQ(Preferences::Get().All(), before);
    // Two game boxes and the one that failed to open, which was not used up by the exception.
    EXPECT_EQ(Boxes().GetLootBoxCount(), 3);
    EXPECT_EQ(Boxes().GetHighestLootBox(), kBrokenBox);
}

}  // namespace
}  // namespace game
