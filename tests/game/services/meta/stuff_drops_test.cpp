/*
 * Checks what a mission can drop: the draws of gear with their locks against repeats, the shares
 * of blueprints, the caps per mission, the counter that makes an unlucky drop certain, and the
 * loot gathered so far. Gear draws and blueprint shares depend on earlier draws and on what the
 * player holds, so the order of calls within a test matters. Restarts separate what is saved, such
 * as locks and counters, from what lasts for one run, such as mission loot. A restart can also be
 * given settings that override the gear content's.
 */
#include <set>

#include "game/ids/events.h"
#include "game/ids/tags_groups.h"
#include "game/services/meta/drop_chance_service.h"
#include "game/services/meta/gear_test.h"

namespace game {
namespace {

using enum Rarity;
using testing::ElementsAre;

constexpr KRTag kCash = KRTags::Items__Cash;
constexpr KRTag kThug = KRTags::Enemies__melee_01;

class StuffDropsTest : public GearTest {
protected:
    static DropChanceService& Pity() { return Get<DropChanceService>(); }

    // Draws until two draws in a row give the same type, which is what sets the lock.
    // std::exchange stores the new draw and hands back the previous one for the comparison, and
    // the first draw is compared with an unset value.
    static KRStuff DrawUntilATypeRepeats() {
        for (KRStuff last;;) {
            const KRStuff drawn = Gear().GetRandomStuff().stuff;
            if (std::exchange(last, drawn) == drawn) return drawn;
        }
    }

    // The division drops the remainder: 100 needs all 1000 draws to hit, while 0 still allows up
    // to nine hits.
    static int SharePerCent(const KRTag& blueprint) {
        int hits = 0;
        for (int i = 0; i < 1000; ++i) hits += Gear().GetDropBlueprintTag() == blueprint;
        return hits / 10;
    }
};

TEST_F(StuffDropsTest, ATypeDrawnTwiceIsBarredForThreeDrawsEvenAcrossARestart) {
    const KRStuff repeated = DrawUntilATypeRepeats();
    for (int draw = 0; draw < 3; ++draw) {
        // Restarting before each draw means that both the lock and the number of draws left on it
        // must come from the save.
        RestartWith();
        EXPECT_TRUE(Gear().IsFindNewStuff(repeated));
        EXPECT_NE(Gear().GetRandomStuff().stuff, repeated);
    }
    EXPECT_FALSE(Gear().IsFindNewStuff(repeated));
}

TEST_F(StuffDropsTest, LocksLapseWithEnoughCopiesAndAnEpicOne) {
    const KRStuff repeated = DrawUntilATypeRepeats();
    // The epic copy alone does not lift the lock. The common one after it brings the number of
    // copies up to what is needed, so both conditions count.
    Gear().AddStuff(kCap, Epic);
    EXPECT_TRUE(Gear().IsFindNewStuff(repeated));
    Gear().AddStuff(kCap, Common);
    EXPECT_FALSE(Gear().IsFindNewStuff(repeated));
}

TEST_F(StuffDropsTest, GroupsAreBarredTooAndADrawEndsWhenEverythingIs) {
    // The limit of 99 leaves the barring to the group rule, and a lock of 999 draws outlasts the
    // 100 made here. In the end every type is barred, and a draw must still return instead of
    // searching on.
    RestartWith(R"({"maxStuffRepeatCount": 99, "maxStuffGroupRepeatCount": 2, "lockStuffGroupRepeatCount": 999})");
    for (int draw = 0; draw < 100; ++draw) Gear().GetRandomStuff();
    for (const KRStuff& stuff : Gear().GetStuffTypes()) EXPECT_TRUE(Gear().IsFindNewStuff(stuff)) << stuff.Name();
}

TEST_F(StuffDropsTest, NoRarityComesFiveTimesInARow) {
    std::vector<Rarity> drawn;
    for (int draw = 0; draw < 6; ++draw) drawn.push_back(Gear().GetRandomStuff().rarity);
    // The fifth draw would be the fifth Rare in a row, so it gives another rarity, after which
    // Rare may come again.
    EXPECT_THAT(drawn, ElementsAre(Rare, Rare, Rare, Rare, Common, Rare));

    RestartWith(R"({"stuffRarityData": []})");
    // With an empty table of chances the call still returns a rarity.
    EXPECT_EQ(Gear().GetRarityByChance(Common), Uncommon);
}

TEST_F(StuffDropsTest, TheBlueprintHeldMostDropsLeast) {
    EXPECT_EQ(SharePerCent(KRTags::Blueprints__Weapons), 100);

    Wallet().Add(KRTags::Blueprints__Weapons, 300);  // Of the two at 0, the later one takes its weight.
    EXPECT_GE(SharePerCent(KRTags::Blueprints__Boots), 98);

    Loot().AddItem(KRTags::Blueprints__Boots, 900, false);
    // Mission loot counts as held, so the amounts are 0, 300 and 900. The least held gets the
    // share of the largest amount: 900 of 1200 is 75 per cent.
    EXPECT_NEAR(SharePerCent(KRTags::Blueprints__Helmet), 75, 5);
    EXPECT_EQ(SharePerCent(KRTags::Blueprints__Boots), 0);

    Loot().Reset();
    // Reset takes the 900 boots blueprints of the mission away, and the 300 in the wallet remain,
    // also after the restart.
    EXPECT_GE(SharePerCent(KRTags::Blueprints__Boots), 98);
    RestartWith();
    EXPECT_GE(SharePerCent(KRTags::Blueprints__Boots), 98);

    std::set<int> amounts;
    for (int draw = 0; draw < 50; ++draw) amounts.insert(Gear().GetDropBlueprintCount());
    // The match is exact: both amounts must turn up within the 50 draws, and no other.
    EXPECT_THAT(amounts, ElementsAre(2, 7));
}

TEST_F(StuffDropsTest, ObjectsDropUntilBothCapsAreReached) {
    EXPECT_FALSE(Gear().CanDropFromObject(KRTags::Enemies__melee_02));
    // An object that cannot drop anything must not start a counter in the save.
    EXPECT_FALSE(Preferences::Get().Has("DropChance"));
    EXPECT_THROW(Gear().CanDropFromObject(kCash), Error);

    // Two blueprints fill their cap, so only gear is left to drop. One piece of gear then fills
    // the other cap and nothing drops.
    Loot().AddItem(KRTags::Blueprints__Boots, 2, false);
    EXPECT_TRUE(Gear().CanDropFromObject(kThug));
    EXPECT_TRUE(Gear().IsStuffDropFromObject(kThug));
    Loot().AddStuff({kCap, Rare}, 1, false);
    EXPECT_FALSE(Gear().CanDropFromObject(kThug));

    // With one blueprint there is room again. The 50 cash does not use it up, and the gear cap
    // stays full, so the drop is not gear.
    Loot().SetItem(KRTags::Blueprints__Boots, 1);
    Loot().AddItem(kCash, 50, false);
    EXPECT_TRUE(Gear().CanDropFromObject(kThug));
    EXPECT_FALSE(Gear().IsStuffDropFromObject(kThug));
}

TEST_F(StuffDropsTest, PityCountsAcrossRestartsAndSkipsRecordsItCannotRead) {
    // A chance of 1 in 2^20, so that success is certain only after 1048576 misses.
    constexpr float kSlim = 1.0f / (1 << 20);
    const std::string thug = fmt::format("{}/Enemies/melee_01", kThug.Id());
    // Of these records, two are usable: "A" one miss short of the limit, and one without a name,
    // which is saved again with an empty name. The later "A" with 0 must not replace the first.
    Overwrite("DropChance", fmt::format("junk|{0}__A--1048575|id/Flat__A--3|{0}__B--x||{0}__A--0|{0}--2", thug));
    RestartWith();
    EXPECT_FALSE(Pity().CheckGuaranteedRandom(kThug, "A", kSlim));
    EXPECT_EQ(Saved("DropChance"), fmt::format("{0}__A--1048576|{0}__--2", thug));

    RestartWith();
    EXPECT_FALSE(Pity().CheckGuaranteedRandom(kThug, "B", kSlim));
    // "A" has reached 1048576 misses, so this call succeeds and sets it back to 0. "B" had no
    // readable record and counts from 1.
    EXPECT_TRUE(Pity().CheckGuaranteedRandom(kThug, "A", kSlim));
    EXPECT_EQ(Saved("DropChance"), fmt::format("{0}__A--0|{0}__--2|{0}__B--1", thug));
}

TEST_F(StuffDropsTest, MissionLootReportsAmountsAndIsEmptyBeforeItReportsAReset) {
    Loot().TempItemChanged.Subscribe(_listener, [&](const KRTag& item, int amount) {
        // The count is read inside the handler to show that the loot is up to date when the signal
        // comes.
        _heard.push_back(fmt::format("{} makes {}", amount, Loot().GetCount(item)));
    });
    Hear(Loot().TempItemAdded, "label");
    Hear(Loot().TempStuffChanged, "gear");
    Hear(KREvents::Game__StuffPickupped, "broadcast");

    Loot().AddItem(kCash, 5, false);
    // The last argument decides whether the label is signalled as well: this call adds "label",
    // the one before does not.
    Loot().AddItem(kCash, 2, true);
    Loot().AddStuff({kCap, Rare}, 1, false);
    Loot().AddLootBox(KRTags::LootBox__Game, 1);
    Loot().Reset();
    // Two resets in a row give just one set of messages, with the loot already empty when they
    // come. Adding the loot box gave none.
    Loot().Reset();
    EXPECT_THAT(_heard, ElementsAre("5 makes 5", "2 makes 7", "label", "gear", "broadcast", "0 makes 0", "gear"));
    EXPECT_TRUE(Loot().GetAllLootBoxes().empty());
}

TEST_F(StuffDropsTest, TheMultiplierPromisesTruncatedAndPaysTheDifferenceRoundedToEven) {
    // 1.5 * 5 = 7.5 is promised as 7 and granted as 8, while 1.5 * 3 = 4.5 gives 4 both times, as
    // a half goes to the even number. The product is rounded, not the difference.
    const struct {
        float multiplier;
        int cash, promised, granted;
    } cases[] = {{2, 120, 240, 240}, {1.5f, 5, 7, 8}, {1.5f, 3, 4, 4}, {0.5f, 120, 60, 60}};

    for (const auto& [multiplier, cash, promised, granted] : cases) {
        const int before = Wallet().Get(kCash);
        Loot().SetItem(kCash, cash);
        Loot().SetCurrentMultiplier(multiplier);
        EXPECT_EQ(Loot().GetCountWithMultiplier(), promised);
        Loot().SelectMultiplier();
        EXPECT_EQ(Loot().GetCount(kCash), granted);
        // Only the difference reaches the wallet, and it can be negative: a multiplier of 0.5 on
        // 120 takes 60 away.
        EXPECT_EQ(Wallet().Get(kCash) - before, granted - cash);
    }
    EXPECT_TRUE(Loot().IsMultiplierSelected());
    Loot().Reset();
    EXPECT_FALSE(Loot().IsMultiplierSelected());
    // Reset clears the choice but keeps the multiplier last set.
    EXPECT_EQ(Loot().GetCurrentMultiplier(), 0.5f);
}

TEST_F(StuffDropsTest, LeftoversOutlastAMissionButNoLootOutlastsTheRun) {
    Gear().AddTempStuff({kCap, Rare});
    Loot().Reset();
    Gear().AddTempStuff({kCap, Rare});
    Gear().AddTempStuff({kCap, Epic});
    // The piece added before the Reset still counts, and the epic cap is kept apart from the rare
    // ones.
    EXPECT_EQ(Gear().GetTempStuff({kCap, Rare}), 2);
    Loot().AddItem(kCash, 5, false);

    RestartWith();
    EXPECT_FALSE(Gear().ExistTempStuff());
    EXPECT_EQ(Loot().GetCount(kCash), 0);
}

}  // namespace
}  // namespace game
