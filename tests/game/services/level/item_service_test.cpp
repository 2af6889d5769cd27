/*
 * Follows the wallet's counts from a change in memory to the saved text and back through a
 * restart. Each count is stored as a number and a flag joined by an underscore, and the tests read
 * that text directly as well as through the service. They also fix the order of saving and
 * announcing, the bounds of a count and what happens to text that cannot be read.
 */
#include <limits>

#include "game/game_test.h"
#include "game/ids/tags.h"
#include "game/services/core/event_bus.h"
#include "game/services/core/save_service.h"
#include "game/services/level/item_service.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr KRTag kCash = KRTags::Items__Cash;

class ItemServiceTest : public GameTest {
protected:
    static IItemService<int>& Wallet() { return Get<IItemService<int>>(); }
    static std::string SavedCash() { return Preferences::Get().GetText("Items/Cash", ""); }
};

// Keeps one list for the wallet's own events and for the bus, so that their order relative to each
// other can be compared.
struct Witness final : Object, IItemAddHandler, IItemRemoveHandler {
    void HandleItemAdd(const KRTag&, int amount) override { heard.push_back(fmt::format("bus +{}", amount)); }
    void HandleItemRemove(const KRTag&, int amount) override { heard.push_back(fmt::format("bus -{}", amount)); }

    std::vector<std::string> heard;
};

TEST_F(ItemServiceTest, SavesCountAndFlagUnderTheTagsNameWithNoFloor) {
    Wallet().Add(kCash, 0);
    EXPECT_EQ(SavedCash(), "0_False");
    Wallet().Add(kCash, 150);
    EXPECT_EQ(SavedCash(), "150_True");
    // 150 - 50 - 130 gives -30: Add accepts a negative amount and Remove may go below zero. The
    // flag turned True with the first real amount and stays so when the count is negative.
    Wallet().Add(kCash, -50);
    Wallet().Remove(kCash, 130);
    EXPECT_EQ(SavedCash(), "-30_True");

    Restart();
    EXPECT_EQ(Wallet().Get(kCash), -30);
}

TEST_F(ItemServiceTest, SavesBeforeItTellsItsListenersAndThenTheBus) {
    Witness witness;
    EventBus::Subscribe<IItemAddHandler>(witness);
    EventBus::Subscribe<IItemRemoveHandler>(witness);
    // This listener notes the text on record at the moment it is called, so "5_True" ahead of
    // "added" proves that the save came first.
    Wallet().ItemChanged.Subscribe(witness, [&] { witness.heard.push_back(SavedCash()); });
    Wallet().ItemAdded.Subscribe(witness, [&] { witness.heard.emplace_back("added"); });
    Wallet().ItemRemoved.Subscribe(witness, [&] { witness.heard.emplace_back("removed"); });

    Wallet().Add(kCash, 5);
    Wallet().Remove(kCash, 2);
    EXPECT_THAT(witness.heard, ElementsAre("5_True", "added", "bus +5", "3_True", "removed", "bus -2"));
}

TEST_F(ItemServiceTest, ACountNeverWrapsRoundAndStaysWhatALoadTakesBack) {
    constexpr int kMost = std::numeric_limits<int>::max();
    Wallet().Add(kCash, kMost);
    // The second addition would overflow an int. The count stops at kLargestSavedNumber, which
    // loading accepts, so the restart brings back the same number.
    Wallet().Add(kCash, kMost);
    EXPECT_EQ(Wallet().Get(kCash), kLargestSavedNumber);
    Restart();
    EXPECT_EQ(Wallet().Get(kCash), kLargestSavedNumber);
}

TEST_F(ItemServiceTest, RefusesATagThatIsNoItem) {
    EXPECT_EQ(Wallet().Get(KRTags::Music__Lobby), 0);
    EXPECT_THROW(Wallet().Add(KRTags::Music__Lobby, 1), Error);
    EXPECT_FALSE(Preferences::Get().Has("Music/Lobby"));
}

TEST_F(ItemServiceTest, AnUnreadableCountIsReportedOnceAndSparesTheOthers) {
    Wallet().Add(KRTags::Items__Gem, 7);
    // The texts lack a flag, have a bad number or a bad flag, or hold a number out of bounds.
    // 2147483647, -2147483648 and 100000001 fit an int and are refused all the same, because the
    // bound on a saved count is tighter.
    for (const char* text :
         {"12", "x_True", "12_Maybe", "99999999999_True", "2147483647_True", "-2147483648_False", "100000001_True"}) {
        const test::ExpectedErrors errors;
        Restart([&] { Preferences::Get().SetText("Items/Cash", text); });
        // The second restart must add no message, so the bad text may not be left where it would
        // be read again.
        Restart();

        EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("Items/Cash"))) << text;
        EXPECT_EQ(Wallet().Get(kCash), 0);
        EXPECT_EQ(Wallet().Get(KRTags::Items__Gem), 7);
    }
}

}  // namespace
}  // namespace game
