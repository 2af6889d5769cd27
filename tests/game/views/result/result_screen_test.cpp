/*
 * Shows the mission result screen on its own and follows its reveals through time: the progress
 * bar with its arrow, the cash total, the typed header and the loot list. A test fills the
 * temporary items, then ShowResult reports the items collected and the outcome before it opens the
 * screen. Since much of the screen is animated, the tests step through chosen moments or single
 * frames to catch a reveal halfway, replaced or finished.
 */
#include <gmock/gmock.h>

#include "engine/core/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/game_test.h"
#include "game/ids/events.h"
#include "game/ids/screens.h"
#include "game/ids/stuffs.h"
#include "game/ids/tags.h"
#include "game/services/core/localization_service.h"
#include "game/services/core/views_service.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "game/views/common/scroll/scroll_rect_extension.h"
#include "game/views/result/collected_cells.h"
#include "korvane/events/events_service.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr KRScreen kResult = KRScreens::Screens__MissionResult;

/// The real result screen, shown without the flow.
class ResultScreenTest : public GameTest {
protected:
    static Ref<SceneObject> Part(std::string_view path) {
        return Get<IKRUIService>().GetScreenRootGO(kResult)->Find(fmt::format("Content/{}", path));
    }
    static std::string TextOf(std::string_view path) { return Part(path)->Require<Text>().PlainText(); }

    /// The texts of the loot's cells, a piece of gear as its name and level.
    static std::vector<std::string> LootCells() {
        std::vector<std::string> cells;
        for (const auto& cell : Part("Loot/List")->Require<ScrollRectExtension>().ScrollContent().ContentObjects()) {
            if (const auto stuff = cell.As<StuffElementView>()) {
                // Every piece of gear that passes through here must have the Rare background, so a
                // test that lists its loot may only add gear of that rarity.
                EXPECT_EQ(stuff->GetObject().Require<Image>().GetSprite(),
                          Get<ViewsService>().GetRarityCellBackground(Rarity::Rare));
                cells.push_back(fmt::format("{} {}", stuff->Stuff.stuff.Name(),
                                            stuff->GetObject().Find("Level")->Require<Text>().PlainText()));
            } else {
                cells.push_back(cell->RTransform().GetObject().Find("Value")->Require<Text>().PlainText());
            }
        }
        return cells;
    }

    // The count and the outcome are in place before the screen opens; opening it is the last step.
    void ShowResult(bool isWon, int collected, int needed) {
        Get<IKREventsService>().Broadcast(KREvents::Game__MissionItemChanged, collected, needed);
        Get<IKRLevelService>().SetLevelComplete(isWon);
        Get<IKRUIService>().ShowScreen(kResult);
    }
};

// One mission outcome with what the progress bar should show for it.
struct Progress {
    bool isWon;
    int collected, needed;
    std::string percent;
    int reference;  ///< The step that the arrow stands above.
};

TEST_F(ResultScreenTest, TheArrowStandsAboveTheStepThatTheMissionReached) {
    // Winning counts as one step on top of the items, so the share is (collected + won) / (needed
    // + 1). Three of three items without a win make 3 / 4 = 75%, and one of two makes 1 / 3, shown
    // as 33%. The arrow stands above the last step reached, index 2 and index 0 in these cases,
    // and above the first when none is reached.
    for (const auto& [isWon, collected, needed, percent, reference] : {
             Progress{true, 0, 0, "100%", 0},
             Progress{false, 0, 0, "0%", 0},
             Progress{false, 3, 3, "75%", 2},
             Progress{false, 1, 2, "33%", 0},
             Progress{true, 2, 2, "100%", 2},
         }) {
        ShowResult(isWon, collected, needed);
        RunSeconds(4);
        const Ref<SceneObject> bar = Part("Progress/Bar");
        std::vector<Ref<SceneObject>> steps;
        for (const auto& step : bar->Children()) {
            if (step->IsActive()) steps.push_back(step);
        }
        // One step for each item and one for the win. An ASSERT, because steps is indexed by
        // reference below.
        ASSERT_EQ(Count(steps), needed + 1) << percent;
        EXPECT_EQ(TextOf("Progress/Arrow/Percent"), percent);
        EXPECT_NEAR(Part("Progress/Arrow")->Position().x, steps[reference]->Position().x, 0.01f) << percent;
        // A step counts when its fill is exactly 1, so one still filling is left out. In the
        // generic lambda the type of step is dependent, hence the template keyword before Require.
        const int filled = std::ranges::count_if(
            steps, [](const auto& step) { return step->Find("Fill")->template Require<Image>().FillAmount() == 1; });
        EXPECT_EQ(filled, collected + (isWon ? 1 : 0)) << percent;
        Get<IKRUIService>().CloseScreen(kResult);
        // Lets the closing finish, since the next case opens the same screen again.
        RunFrames(30);
    }
}

TEST_F(ResultScreenTest, AMultiplierGrantedDuringTheCashRevealReplacesIt) {
    auto& loot = Get<TemporaryItemService>();
    loot.AddItem(KRTags::Items__Cash, 15, false);
    ShowResult(true, 0, 0);
    // The moment matters: the reveal has just begun and stands at 1 of 15, so the multiplier
    // arrives in the middle of it.
    RunSeconds(0.65f);
    ASSERT_EQ(TextOf("Cash/Total/Count"), "1");
    loot.SetCurrentMultiplier(1.5f);  // Where the arrow would have stopped.
    // Applies the multiplier set just before, so the order of the two calls counts. The new total
    // is 15 * 1.5 = 22.5, shown as 22.
    loot.SelectMultiplier();
    RunSeconds(0.1f);
    EXPECT_EQ(TextOf("Cash/Total/Count"), "");  // The first reveal has stopped, and the second waits.
    RunSeconds(3);
    EXPECT_EQ(TextOf("Cash/Total/Count"), "22");
    EXPECT_THAT(LootCells(), ElementsAre("x22"));  // The cash's cell follows the total.
    EXPECT_EQ(TextOf("Cash/Total/Multiplier/Label"), "x1.5");
    EXPECT_FALSE(Part("Stats/Squad")->IsActive());  // Nobody in the deck: no squad to count.
    EXPECT_FALSE(Part("Cash/Claim")->IsActive());

    Get<IKRUIService>().ShowScreen(kResult);  // Again, while the label is still being typed.
    RunFrames(13);                            // Out of step with the letters, so that two typewriters would take turns.
    Get<IKRUIService>().ShowScreen(kResult);
    // The label may grow or stand still from frame to frame but never get shorter. An older
    // typewriter still at work would write its own, different length in between and break that.
    // Counting starts from 0, so the restart itself passes.
    for (std::size_t frame = 0, typed = 0; frame < 60; ++frame) {  // Only the new typewriter writes.
        RunFrames();
        ASSERT_GE(TextOf("Header/Label").size(), typed) << frame;
        typed = TextOf("Header/Label").size();
    }
    RunSeconds(3);
    EXPECT_EQ(TextOf("Header/Label"), "Mission complete");
    EXPECT_TRUE(Part("Cash/Claim")->IsActive());
}

TEST_F(ResultScreenTest, TheResultIsTypedInWholeLetterByWholeLetter) {
    Get<LocalizationService>().PrevLanguage();  // Spanish, whose result has a letter of two bytes.
    ShowResult(false, 0, 0);
    // Starts with the empty label at frame 0, so that entry n is the text after n letters and
    // changedAt holds its frame.
    std::vector<std::string> shown{""};
    std::vector<int> changedAt{0};
    for (int frame = 1; frame < 2000; ++frame) {  // Frames of a millisecond, to time each letter.
        RunFrames(1, 0.001f);
        if (TextOf("Header/Label") != shown.back()) {
            shown.push_back(TextOf("Header/Label"));
            changedAt.push_back(frame);
        }
    }
    const std::string_view text = "Misión fallida";
    // The text has 14 letters in 15 bytes, so with the empty start 15 states are expected. Typing
    // byte by byte would add one that ends in half a letter.
    ASSERT_EQ(shown.size(), CountCodePoints(text) + 1);
    for (std::size_t letters = 0; letters < shown.size(); ++letters) {
        EXPECT_EQ(shown[letters], FirstCodePoints(text, letters));
    }
    // Starts at 2 because the first gap is the wait before typing begins, not one between letters.
    // With frames of a millisecond the difference is in milliseconds, and a letter can land a
    // frame early or late.
    for (std::size_t letter = 2; letter < changedAt.size(); ++letter) {  // The same wait before every letter.
        EXPECT_NEAR(changedAt[letter] - changedAt[letter - 1], 35, 1) << shown[letter];
    }
}

TEST_F(ResultScreenTest, TheLootListsBoxesThenGearThenItems) {
    auto& loot = Get<TemporaryItemService>();
    loot.AddLootBox(KRTags::LootBox__Game, 2);
    // Two copies of gear get a cell each, unlike the two boxes, which share one cell marked "x2".
    loot.AddStuff({KRStuffs::Weapons__Revolver, Rarity::Rare}, 2, false);
    loot.AddItem(KRTags::Items__Cash, 150, false);
    // An amount of zero must not get a cell, so no "x0" is expected below.
    loot.AddItem(KRTags::Blueprints__Helmet, 0, false);
    ShowResult(true, 0, 0);
    RunFrames(3);

    EXPECT_THAT(LootCells(), ElementsAre("x2", "Weapons/Revolver lvl 1", "Weapons/Revolver lvl 1", "x150"));
}

}  // namespace
}  // namespace game
