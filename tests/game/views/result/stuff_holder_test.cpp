/*
 * Puts leftover gear and blueprints into the gear service, shows the chest popup that lists them,
 * and checks that its cells are neither doubled by a second showing nor left behind by closing.
 * The popup is built from JSON with a template for each kind of cell, and the cells' label texts
 * are compared in order.
 */
#include "engine/ui/text.h"
#include "game/game_test.h"
#include "game/ids/screens.h"
#include "game/ids/stuffs.h"
#include "game/ids/tags.h"
#include "game/services/meta/stuff_service.h"
#include "game/views/result/collected_cells.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

/// The leftovers that a chest offers, on a screen of their own.
class StuffHolderTest : public GameTest {
protected:
    StuffHolderTest() {
        // The two templates stand beside Cells and are reached with "../", while the container "."
        // is Cells itself. Its children are thus the cells made for the leftovers, without the
        // templates among them.
        _screen = Build(R"({
          "components": {"Canvas": {"order": 99}, "CanvasGroup": {}, "PopUpView": {"screen": "Popups/StuffChest"}},
          "children": {
            "Stuff": {"extends": "screens/mission/result/cell",
                      "components": {"StuffElementView": {"stuffIcon": "Icon", "groupIcon": "Icon", "background": ".",
                                                          "levelText": "Level"}},
                      "children": {"Icon": {"components": {"Image": {}}}, "Level": {"components": {"Text": {}}}}},
            "Blueprint": {"extends": "screens/mission/result/cell",
                          "components": {"BlueprintElementView": {"iconImage": "Icon", "valueText": "Value"}},
                          "children": {"Icon": {"components": {"Image": {}}}, "Value": {"components": {"Text": {}}}}},
            "Cells": {"components": {"RectTransform": {}, "LayoutGroup": {"direction": "Horizontal"},
                                     "StuffHolderElementView": {"stuffElementViewPrefab": "../Stuff",
                                                                "blueprintElementViewPrefab": "../Blueprint",
                                                                "container": "."}}}}})");
        RunFrames(2);
    }

    std::vector<std::string> Cells() const {
        std::vector<std::string> cells;
        // Hidden children are read as well, so a stale cell that was merely switched off would
        // still turn up in the result.
        for (const auto& cell : _screen->Find("Cells")->Children()) {
            // The kind of cell decides where its label is: gear has a Level, a blueprint a Value.
            const auto text = cell->Find(cell->GetComponent<StuffElementView>() ? "Level" : "Value");
            cells.push_back(text->Require<Text>().GetText());
        }
        return cells;
    }

    Ref<SceneObject> _screen;
};

TEST_F(StuffHolderTest, ShowingTwiceShowsTheLeftoversOnce) {
    auto& stuff = Get<KRStuffService>();
    for (int copy = 0; copy < 3; ++copy) stuff.AddTempStuff({KRStuffs::Weapons__Revolver, Rarity::Epic});
    // Blueprints with a count of zero get no cell, so the expected list ends with the four of the
    // other tag.
    stuff.AddTempBlueprint(KRTags::Blueprints__Helmet, 0);
    stuff.AddTempBlueprint(KRTags::Blueprints__Body_Armor, 4);

    const std::vector<std::string> expected{"lvl 1", "lvl 1", "lvl 1", "x4"};
    Get<IKRUIService>().ShowScreen(KRScreens::Popups__StuffChest);
    RunFrames(2);
    EXPECT_EQ(Cells(), expected);
    // Shown again without closing in between: the list has to be rebuilt, since appending to it
    // would give eight cells instead of four.
    Get<IKRUIService>().ShowScreen(KRScreens::Popups__StuffChest);
    RunFrames(2);
    EXPECT_EQ(Cells(), expected);
    Get<IKRUIService>().CloseScreen(KRScreens::Popups__StuffChest);
    RunFrames(2);
    EXPECT_TRUE(Cells().empty());
}

}  // namespace
}  // namespace game
