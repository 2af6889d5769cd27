/*
 * Exercises the collection of comrades: unlocking, paying for levels, placing them in the four
 * slots of the squad, and sorting. Most tests change something, restart and compare both the
 * answers of the service and the raw saved text, since each comrade is stored under an identifier,
 * the squad under "DECKS" and the sort method under a key of its own. Others write damaged or
 * outdated text first, to see what loading makes of it.
 */
#include "game/services/meta/comrade_service.h"

#include "engine/device/local/local_kits.h"
#include "game/analytics_recorder.h"
#include "game/ids/comrades.h"
#include "game/ids/events.h"
#include "game/services/meta/meta_test.h"

namespace game {
namespace {

using testing::ElementsAre;

// A default comrade stands for an empty slot in the lists of the squad.
constexpr KRComrade kNobody;
constexpr KRComrade kRookie = KRComrades::Rookie;      // Common
constexpr KRComrade kBuckshot = KRComrades::Buckshot;  // Common
constexpr KRComrade kDoc = KRComrades::Doc;            // Uncommon
constexpr KRComrade kSarge = KRComrades::Sarge;        // Legendary

class ComradeServiceTest : public MetaTest {
protected:
    static KRComradeService& Comrades() { return Get<KRComradeService>(); }
};

TEST_F(ComradeServiceTest, UnlockingAndLevelsAreSavedUnderTheComradesId) {
    EXPECT_EQ(Comrades().GetLockComrades().size(), Comrades().GetComrades().size());
    Hear(Comrades().ComradeUnlocked, "unlocked");
    Hear(Comrades().ComradeUpgraded, "upgraded");
    Comrades().Unlock(kDoc);
    // Unlocking again is allowed and silent: "unlocked" is heard once.
    Comrades().Unlock(kDoc);

    // One coin short of the price, the upgrade is refused without an error. The added coin then
    // pays for level 1 and leaves nothing, so level 2 can only come from passing true, which
    // upgrades for free.
    SetWallet(kCash, Comrades().GetUpgradeCost(0) - 1);
    Comrades().Upgrade(kDoc, false);
    EXPECT_EQ(Comrades().GetLevel(kDoc), 0);
    Wallet().Add(kCash, 1);
    Comrades().Upgrade(kDoc, false);
    Comrades().Upgrade(kDoc, true);
    EXPECT_EQ(Wallet().Get(kCash), 0);
    EXPECT_THAT(_heard, ElementsAre("unlocked", "upgraded", "upgraded"));

    Restart();
    EXPECT_EQ(Saved(kDoc.Id()), R"({"IsUnlock":true,"Level":2,"Cards":0})");
    EXPECT_THAT(Comrades().GetUnlockComrades(true), ElementsAre(kDoc));
    EXPECT_EQ(Comrades().GetCurrentParameterValue(kDoc, KRTags::Parameters__Health),
              Comrades().GetParameter(kDoc, KRTags::Parameters__Health)->Get(2));
}

TEST_F(ComradeServiceTest, TheLastLevelEndsUpgradesButNotTheWaysToPay) {
    // A hundred free upgrades are more than there are levels. Levels count from 0, so the last one
    // is the maximum less one, and further calls do nothing.
    for (int step = 0; step < 100; ++step) Comrades().Upgrade(kDoc, true);
    EXPECT_EQ(Comrades().GetLevel(kDoc), Comrades().GetMaxLevel(kDoc) - 1);
    EXPECT_FALSE(Comrades().ExistUpgrade(kDoc));
    EXPECT_EQ(Comrades().GetUpgradeCost(100), 0);

    // With ads failing to load and no cash, the remaining way to pay is Items__Passlets, which is
    // added below.
    Restart([] { LocalKits::Get().ads.SimulateFailure(LocalAdKit::Failure::Load); });
    SetWallet(kCash, 0);
    // CanUpgrade tells only whether a next step could be paid for. It is true for Doc at the last
    // level, so a caller has to ask ExistUpgrade as well.
    EXPECT_TRUE(Comrades().CanUpgrade(kDoc));
    EXPECT_FALSE(Comrades().CanUpgrade(kRookie));
    Wallet().Add(KRTags::Items__Passlets, 1);
    EXPECT_TRUE(Comrades().CanUpgrade(kRookie));
}

TEST_F(ComradeServiceTest, EquippingMovesAComradeAndReplacesTheOccupant) {
    EXPECT_FALSE(Preferences::Get().Has("DECKS"));
    Comrades().Unlock(kDoc);
    // Equipping does not require an unlocked comrade; Rookie has not been unlocked here.
    Comrades().Equip(kRookie, 0);
    Comrades().Equip(kDoc, 2);

    const AnalyticsRecorder analytics;
    Hear(Comrades().ComradeEquipped, "equipped");
    Hear(Comrades().ComradeUnequipped, "unequipped");
    Hear(KREvents::Game__Squad_Updated, "updated");
    // Doc leaves slot 2 and takes Rookie's place in slot 0. "unequipped" is heard once for the
    // whole move, and the squad is announced as updated after each of the two halves.
    Comrades().Equip(kDoc, 0);
    EXPECT_THAT(_heard, ElementsAre("unequipped", "updated", "equipped", "updated"));
    EXPECT_THAT(analytics.events,
                ElementsAre(testing::MatchesRegex("equip_comrade level_number=0 game_time=.* comrade=Doc level=0")));

    Restart();
    EXPECT_EQ(Saved("DECKS"), fmt::format(R"([["{}_Doc",null,null,null]])", kDoc.Id()));
    EXPECT_THAT(Comrades().GetCurrentSquad(false), ElementsAre(kDoc, kNobody, kNobody, kNobody));
    // Three slots are empty, yet the empty comrade does not count as equipped.
    EXPECT_FALSE(Comrades().IsEquip(kNobody));
    int slot = 0;
    // The first free slot is written to the second argument: 1, since Doc holds 0.
    EXPECT_TRUE(Comrades().HasFreeSlot(0, slot));
    EXPECT_EQ(slot, 1);
}

TEST_F(ComradeServiceTest, ListsFollowTheSavedSortMethod) {
    for (const KRComrade& comrade : {kSarge, kDoc, kBuckshot, kRookie}) Comrades().Unlock(comrade);
    // The rarest come first. Among those of equal rarity a higher level wins, so one upgrade takes
    // Buckshot past Rookie but not past Doc.
    EXPECT_THAT(Comrades().GetUnlockComrades(true), ElementsAre(kSarge, kDoc, kRookie, kBuckshot));
    Comrades().Upgrade(kBuckshot, true);
    EXPECT_THAT(Comrades().GetUnlockComrades(true), ElementsAre(kSarge, kDoc, kBuckshot, kRookie));

    Comrades().SortMethodChange();
    Comrades().Equip(kDoc, 1);
    Restart();
    // The other method puts the upgraded Buckshot ahead of the rarer Sarge. Passing false leaves
    // out comrades in the squad, so Doc is missing.
    EXPECT_THAT(Comrades().GetUnlockComrades(false), ElementsAre(kBuckshot, kSarge, kRookie));

    for (const char* stored : {"ByType", "Sideways"}) {
        Overwrite("ComradeSortMethod", stored);
        const test::ExpectedErrors errors;
        Restart();
        EXPECT_EQ(Saved("ComradeSortMethod"), "ByRarity") << stored;
        // A way of sorting that is not for comrades is passed over; a name of none is kept aside.
        EXPECT_EQ(errors.Messages().size(), std::string_view(stored) == "Sideways") << stored;
    }
    EXPECT_EQ(Saved("ComradeSortMethod.unreadable-1"), "Sideways");
}

TEST_F(ComradeServiceTest, ADeckOfOtherContentKeepsWhoIsLeft) {
    Comrades().Unlock(kDoc);
    // The first slot names a comrade that the content does not have. That slot becomes empty and
    // Doc keeps slot 1, with no moving up.
    Overwrite("DECKS", fmt::format(R"([["12345678-1234-1234-1234-123456789012_Gone","{}_Doc",null,null]])", kDoc.Id()));
    Restart();
    EXPECT_THAT(Comrades().GetCurrentSquad(false), ElementsAre(kNobody, kDoc, kNobody, kNobody));

    // A deck without slots is filled up to four empty ones.
    Overwrite("DECKS", "[[]]");
    Restart();
    EXPECT_THAT(Comrades().GetCurrentSquad(false), ElementsAre(kNobody, kNobody, kNobody, kNobody));
}

TEST_F(ComradeServiceTest, BadArgumentsChangeNothing) {
    Comrades().Equip(kDoc, 0);
    // All saved values are compared at the end, so a call that stored something before it threw
    // would show.
    const auto before = Preferences::Get().All();
    const KRComrade stranger = KRComrade::Fresh();

    // Slots run from 0 to 3, which makes 4 the first index out of range.
    EXPECT_THROW(Comrades().Equip(kDoc, 4), Error);
    EXPECT_THROW(Comrades().Equip(stranger, 0), Error);
    EXPECT_THROW(Comrades().Unequip(-1), Error);
    EXPECT_THROW(Comrades().Unlock(stranger), Error);
    EXPECT_THROW(Comrades().Upgrade(stranger, true), Error);
    EXPECT_THROW(Comrades().SetSortMethod(SortMethod::ByType), Error);

    EXPECT_EQ(Preferences::Get().All(), before);
    // Passing true leaves out the empty slots, where false returns all four.
    EXPECT_THAT(Comrades().GetCurrentSquad(true), ElementsAre(kDoc));
}

/// A comrade who arrived in a mission that the game closed before its result is not kept in the squad.
TEST_F(ComradeServiceTest, ALockedComradeInTheDeckIsTakenOutAtTheNextStart) {
    Comrades().Unlock(kDoc);
    Comrades().Equip(kDoc, 0);
    Comrades().Equip(kBuckshot, 1);  // as a mission's helicopter does, before the result unlocks him
    const std::string saved = Preferences::Get().GetText("DECKS");
    Restart();
    // Buckshot is taken out in memory only. The saved text still names him until the squad next
    // changes.
    EXPECT_TRUE(Comrades().IsEquip(kDoc));
    EXPECT_FALSE(Comrades().IsEquip(kBuckshot));
    EXPECT_EQ(Preferences::Get().GetText("DECKS"), saved) << "the decks are saved only when they are changed";
}

}  // namespace
}  // namespace game
