/*
 * Deals cards into the loot box grid and checks where they land, how they grow and how their
 * counts run up. The fixture builds a small canvas with a grid and an inactive card as its
 * template. A test spawns the cards, starts the animation, lets time pass and reads the cards back
 * as the grid's children.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/game_test.h"
#include "game/ids/comrades.h"
#include "game/views/shop/loot_box_cards.h"

namespace game {
namespace {

/// A grid of three columns for cards of 100 by 120, 10 apart, whose count-up takes half a second.
class LootBoxCardsTest : public GameTest {
protected:
    LootBoxCardsTest()
        : _canvas(Build(R"({"components": {"Canvas": {}}, "children": {
            "Grid": {"components": {"RectTransform": {"size": [400, 400]}, "LootBoxCardsAnimationView": {
                "cardPrefab": "../Card", "maxCardsPerRow": 3, "spacing": 10, "startCardScale": 0.5}}},
            "Card": {"active": false, "components": {
                "RectTransform": {"size": [100, 120]}, "ComradeCollectionCardControllerView": {},
                "LootBoxCardElementView": {"countText": "Count", "comradeCard": ".", "animationDuration": 0.5}},
              "children": {"Count": {"components": {"RectTransform": {}, "Text": {}}}}}}})")),
          _grid(_canvas.Find("Grid")->Require<LootBoxCardsAnimationView>()) {}

    std::vector<Ref<SceneObject>> Cards() const { return _canvas.Find("Grid")->Children(); }

    // Declared before _grid, which the constructor looks up in it; members are initialised in the
    // order of declaration.
    SceneObject& _canvas;
    LootBoxCardsAnimationView& _grid;
};

TEST_F(LootBoxCardsTest, CardsFlyToCentredRowsCountUpAndAreAllDoneOnce) {
    int finished = 0;
    _grid.OnAnimationFinished.Subscribe(_canvas, [&] { ++finished; });
    _grid.SpawnCards({{KRComrades::Rookie, 3}, {KRComrades::Doc, 12}, {KRComrades::Sarge, 1}, {KRComrades::Volt, 40}});
    ASSERT_EQ(Count(Cards()), 4);
    // Before the animation the cards wait at their start scale, with a count of zero that is
    // hidden.
    EXPECT_EQ(Cards().front()->LocalScale(), Vec3(0.5f));
    EXPECT_EQ(Cards().front()->Find("Count")->Require<Text>().GetText(), "<font-weight=900>x0</font-weight>");
    EXPECT_FALSE(Cards().front()->Find("Count")->IsActive());

    _grid.AnimateCards();
    RunSeconds(3);
    EXPECT_EQ(finished, 1);
    // Each spawned card went first among its siblings, so the last one dealt stands first.
    const std::vector<Ref<SceneObject>> cards = Cards();
    // Columns are 100 + 10 = 110 apart and rows 120 + 10 = 130, so the two rows lie at 65 and -65.
    // Three cards fill the upper row from -110 to 110, and the fourth is centred alone below. The
    // list runs from the last card dealt to the first.
    const std::vector<Vec2> places{{0, -65}, {110, 65}, {0, 65}, {-110, 65}};  // Two rows, 130 apart.
    const std::vector<std::string> counts{"x40", "x1", "x12", "x3"};
    for (int card = 0; card < 4; ++card) {
        EXPECT_EQ(RectTransform::Of(*cards[card]).AnchoredPosition(), places[card]) << card;
        EXPECT_EQ(cards[card]->LocalScale(), Vec3(1));
        EXPECT_EQ(cards[card]->Find("Count")->Require<Text>().PlainText(), counts[card]);
    }
}

TEST_F(LootBoxCardsTest, TheCountUpEasesOutAndAResetLeavesNoCard) {
    _grid.SpawnCards({{KRComrades::Rookie, 100}});
    _grid.AnimateCards();
    RunSeconds(0.9f + 0.25f);  // The deal and its growth, then half the count-up.
    // PlainText leaves out the font tags, and substr drops the "x" before the number.
    const int halfway = std::stoi(Cards().front()->Find("Count")->Require<Text>().PlainText().substr(1));
    EXPECT_GT(halfway, 80);  // 1 - (1 - t)^3 is past 87 halfway.
    EXPECT_LT(halfway, 100);
    _grid.ResetView();
    // The cards are looked for only after a frame has run, not straight after the reset.
    RunFrames();
    EXPECT_TRUE(Cards().empty());
}

}  // namespace
}  // namespace game
