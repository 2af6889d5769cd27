/*
 * Checks that Saved values in memory and their entries in the store stay in step. Each value is
 * loaded through one SaveService, which follows it under its key and can list it through Copies.
 * OpenScope groups changes into one operation: an exception that leaves the scope takes them all
 * back, while a failing Announce callback loses only its own writes.
 */
#include "game/services/core/saved.h"

#include <stdexcept>

#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Wallet {
    int cash = 0;
    int gems = 0;
    KR_FIELDS(cash, gems);
};

class SavedTest : public test::EngineTest {
protected:
    SavedTest() {
        _wallet.Load(_saves);
        _boxes.Load(_saves);
    }

    /// What the player would find after a restart.
    Preferences::Records Stored() const {
        Preferences::Records stored;
        for (const auto& [key, value] : _saves.Copies()) stored.emplace(key, value);
        return stored;
    }

    // Declared before the saved values, so it outlives them; they are registered with it from Load
    // on.
    SaveService _saves;
    // The 100 in cash is what a player without a saved wallet starts with.
    Saved<Wallet> _wallet{"Wallet", {.cash = 100}};
    Saved<int> _boxes{"Boxes"};
};

TEST_F(SavedTest, AFailedOperationPutsEveryCopyBackAsTheStoreHasIt) {
    // Made outside any scope, so it is stored at once and becomes the state that the failed
    // operation goes back to.
    _wallet.Change([](Wallet& wallet) { wallet.gems = 5; });
    int rereads = 0;
    _boxes.OnRestored([&] { ++rereads; });

    EXPECT_THROW(
        {
            const auto scope = _saves.OpenScope();
            _wallet.Change([](Wallet& wallet) { wallet.cash -= 60; });
            ++_boxes.Edit();  // changed and never saved
            throw std::runtime_error("the box cannot be opened");
        },
        std::runtime_error);

    // Cash had fallen to 40 inside the scope. The box count had only been edited, never saved, and
    // goes back to 0 all the same.
    EXPECT_EQ(_wallet->cash, 100);
    EXPECT_EQ(_wallet->gems, 5);
    EXPECT_EQ(*_boxes, 0);
    EXPECT_EQ(rereads, 1);
    EXPECT_EQ(Stored(), (Preferences::Records{{"Boxes", 0}, {"Wallet", std::string(R"({"cash":100,"gems":5})")}}));
    EXPECT_EQ(Preferences::Get().GetText("Wallet"), R"({"cash":100,"gems":5})");
}

TEST_F(SavedTest, ANoticeThatFailsTakesBackWhatItsListenersWroteAndTheOperationStands) {
    const test::ExpectedErrors errors;
    {
        const auto scope = _saves.OpenScope();
        _wallet.Change([](Wallet& wallet) { wallet.cash -= 60; });
        _saves.Announce("A box's listener", [&] {
            _boxes.Set(3);
            throw std::runtime_error("the task list is broken");
        });
        _saves.Announce("A box's other listener", [&] { _wallet.Change([](Wallet& wallet) { wallet.gems += 1; }); });
    }

    // The operation's own change stays, 100 - 60 = 40, and so does the gem from the second
    // listener, which runs although the first one failed.
    EXPECT_EQ(_wallet->cash, 40);
    EXPECT_EQ(_wallet->gems, 1);
    EXPECT_EQ(*_boxes, 0);
    EXPECT_FALSE(Preferences::Get().Has("Boxes"));
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("the task list is broken")));
}

TEST_F(SavedTest, AValueIsFollowedWhereverItMovesAndForgottenOnceItIsGone) {
    {
        Saved<int> level{"Level", 1};
        level.Load(_saves);
        Saved<int> moved = std::move(level);
        moved.Set(4);
        // The service has to read the value at its new place: the 4 was set after the move,
        // through the new object.
        EXPECT_EQ(_saves.Copies().at("Level"), Preferences::Value(4));
    }
    EXPECT_FALSE(_saves.Copies().contains("Level"));
    // Only the copy in memory is forgotten; the stored entry outlives it.
    EXPECT_EQ(Preferences::Get().GetInt("Level"), 4);
}

}  // namespace
}  // namespace game
