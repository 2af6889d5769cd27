/*
 * Checks the gear inventory on its real screens: how many cells fit in a line, how a line reuses
 * its cells, what the scrolling grid lists, and how the totals follow the worn gear. State is
 * changed through the gear service, a few frames run, and the tests then read the list's data
 * count, the cells or the label texts. The line tests clone the line template out of the inventory
 * screen and call it directly, while the grid tests show and close the screen, because the grid is
 * filled only while that screen is open.
 */
#include <gmock/gmock.h>

#include "engine/ui/text.h"
#include "game/game_test.h"
#include "game/ids/events.h"
#include "game/ids/screens.h"
#include "game/ids/stuffs.h"
#include "game/ids/stuffs_groups.h"
#include "game/ids/tags.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/views/common/scroll/scroll_rect_extension.h"
#include "game/views/inventory/stuff_cells.h"
#include "korvane/core/instantiate.h"
#include "korvane/events/events_service.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

/// The real gear screens of the context, with copies added through the gear service.
class InventoryViewsTest : public GameTest {
protected:
    KRStuffService& Gear() const { return Get<KRStuffService>(); }
    IKRUIService& Screens() const { return Get<IKRUIService>(); }

    Ref<SceneObject> Screen(const KRScreen& screen) const { return Screens().GetScreenRootGO(screen); }

    ScrollRectExtension& InventoryList() const {
        return *Screen(KRScreens::Screens__Inventory)->Find("Content/Grid/List")->GetComponent<ScrollRectExtension>();
    }

    StuffLineContentControllerView& StuffLineTemplate() const {
        return Screen(KRScreens::Screens__Inventory)
            ->Find("Content/Grid/Templates/Stuff")
            ->Require<StuffLineContentControllerView>();
    }

    std::string TextAt(const KRScreen& screen, std::string_view path) const {
        return Screen(screen)->Find(path)->Require<Text>().PlainText();
    }

    // The caps share type and rarity but are separate copies, so they can be listed, worn and
    // merged one by one.
    void AddCaps(int count) const {
        for (int cap = 0; cap < count; ++cap) Gear().AddStuff(KRStuffs::Helmet__Patrol_Cap, Rarity::Common);
    }
};

/// A parent of that width, for the line template: its cells are 96 wide, with 12 inset on each side and 10 between.
struct LineCase {
    float width;
    int length;
    float spacing;
};

TEST_F(InventoryViewsTest, ALineFitsAsManyCellsAsItsWidthHoldsAndNeverFewerThanOne) {
    // The expected values follow from the cell sizes above. A width of 342 leaves 318 inside the
    // insets, three cells take 288, and the other 30 spread over two gaps give 15. At 436.5 the
    // width counts as 436: four cells need 438, so three remain with (412 - 288) / 2 = 62 between
    // them. At 437.5 it counts as 438, and the fourth cell just fits. A width of 50 holds no full
    // cell, yet the line keeps one.
    const std::vector<LineCase> cases{{50, 1, 0},   {120, 1, 0},     {236, 2, 20},
                                      {342, 3, 15}, {436.5f, 3, 62}, {437.5f, 4, 10}};  // Halves round to even.
    for (const LineCase& line : cases) {
        const Ref<SceneObject> parent = &Build(fmt::format(
            R"({{"components": {{"Canvas": {{}}}}, "children": {{"Frame": {{"components": {{"RectTransform": {{"size": [{}, 100]}}}}}}}}}})",
            line.width));
        auto& lineView = *KRInstantiate(Ref(StuffLineTemplate()));
        SceneObject& holder = lineView.GetObject();
        const RectTransform& frame = RectTransform::Of(*parent->Find("Frame"));
        // Measuring the length and building the cells are separate calls, and the length from the
        // first is handed to the second.
        const int length = lineView.GetLineLength(frame);
        EXPECT_EQ(length, line.length) << "at a width of " << line.width;
        // No copies are passed, yet the line still makes as many cells as its length asks for.
        lineView.SetupItem(frame, length, {}, "");
        EXPECT_EQ(Count(lineView.Stuffs), line.length);
        EXPECT_NEAR(holder.Find("Row")->Require<LayoutGroup>().Spacing(), line.spacing, 0.01f) << line.width;
        // The clone and its frame go before the next width is tried, so no case sees the objects
        // of another.
        holder.Destroy();
        parent->Destroy();
    }
}

TEST_F(InventoryViewsTest, ALineRefusesMoreCopiesThanItHoldsAndShrinksFromItsFront) {
    AddCaps(3);
    const std::vector<StuffCopy> caps = Gear().GetAvailableStuff(KRStuffsGroups::Helmet);
    auto& line = *KRInstantiate(Ref(StuffLineTemplate()));
    const RectTransform& parent = InventoryList().ScrollContent().RTransform();

    line.SetupItem(parent, 3, caps, "");
    // Three copies cannot go into two cells. The refusal must come before anything is changed,
    // which the count of three below confirms.
    EXPECT_THROW(line.SetupItem(parent, 2, caps, ""), Error);
    ASSERT_EQ(Count(line.Stuffs), 3);
    // Remembered to tell which end the line shrinks from: when the first cell is dropped, this one
    // moves to the front.
    const auto second = line.Stuffs[1];
    line.SetupItem(parent, 2, {caps[0], StuffCopy()}, "");
    ASSERT_EQ(Count(line.Stuffs), 2);
    EXPECT_EQ(line.Stuffs[0], second);
    EXPECT_TRUE(line.Stuffs[0]->GetObject().IsActive());
    EXPECT_FALSE(line.Stuffs[1]->GetObject().IsActive());  // An empty copy leaves its cell hidden.
}

TEST_F(InventoryViewsTest, TheGridListsTheUnwornCopiesThenTheOwnedBlueprintsWhileTheScreenShows) {
    AddCaps(5);
    // Three blueprints of one tag add a single line to the grid, the + 1 in the counts below.
    Gear().AddBlueprint(KRTags::Blueprints__Helmet, 3);
    Screens().ShowScreen(KRScreens::Screens__Inventory);
    RunFrames(3);
    // Measured on the real list, so the expected counts hold for whatever width the screen has.
    const int length = StuffLineTemplate().GetLineLength(InventoryList().ScrollContent().RTransform());
    // The division rounds up, because a line that is partly filled still counts. With four cells
    // to a line, five caps would take (5 + 3) / 4 = 2 lines.
    const int stuffLines = (5 + length - 1) / length;  // The worn pistol is left out.
    EXPECT_EQ(InventoryList().DataCount(), stuffLines + 1);

    // A worn cap leaves the grid, so four are left to list; the blueprint line stays.
    Gear().Equip(Gear().GetAvailableStuff(KRStuffsGroups::Helmet).front());
    RunFrames(2);
    EXPECT_EQ(InventoryList().DataCount(), (4 + length - 1) / length + 1);

    Screens().CloseScreen(KRScreens::Screens__Inventory);
    RunFrames(2);
    EXPECT_EQ(InventoryList().DataCount(), 0);
    Get<IKREventsService>().Broadcast(KREvents::Game__StuffChanged);
    RunFrames(2);
    EXPECT_EQ(InventoryList().DataCount(), 0);  // A closed grid follows nothing.
}

TEST_F(InventoryViewsTest, AGridClosedBeforeItsFirstFrameStaysEmpty) {
    AddCaps(2);
    Screens().ShowScreen(KRScreens::Screens__Inventory);
    // No frame runs between showing and closing, so a fill put off to a later frame has to be
    // dropped instead of reaching the closed grid.
    Screens().CloseScreen(KRScreens::Screens__Inventory);
    RunFrames(3);
    EXPECT_EQ(InventoryList().DataCount(), 0);
    Get<IKREventsService>().Broadcast(KREvents::Game__StuffChanged);
    RunFrames(2);
    EXPECT_EQ(InventoryList().DataCount(), 0);
}

TEST_F(InventoryViewsTest, TheHealthTotalFollowsAMergeOfTheWornCopy) {
    AddCaps(3);
    const std::vector<StuffCopy> caps = Gear().GetAvailableStuff(KRStuffsGroups::Helmet);
    Gear().Equip(caps[0]);
    RunFrames(2);
    const std::string before = TextAt(KRScreens::Screens__Inventory, "Content/Totals/Health/Value");
    // The worn cap is one of the three merged, so the total has to pick up the result without
    // another Equip.
    for (const StuffCopy& cap : caps) Gear().AddStuffToMerge(cap);
    Gear().Merge();
    RunFrames(1);
    const std::string after = TextAt(KRScreens::Screens__Inventory, "Content/Totals/Health/Value");
    // Compared as numbers, since as text "10" would sort before "9".
    EXPECT_GT(std::stoi(after), std::stoi(before));
}

// The tutorial hands over a common SMG, has it upgraded once and worn in place of the starter pistol.
TEST_F(InventoryViewsTest, TheTutorialsUpgradedSmgReadsAndShootsAboveThePistol) {
    // Damage over one whole cycle of emptying the clip and reloading. The rate of fire is
    // multiplied by the clip to get a time, so it acts as seconds per shot. For instance, damage
    // 6, clip 10, rate 0.2 and reload 1 give 60 / (10 * 0.2 + 1) = 20.
    const auto damagePerSecond = [this] {
        // Reads whatever is worn at the moment of the call, so the same lambda measures the pistol
        // first and the SMG after the Equip.
        const auto worn = [this](const KRTag& parameter) { return Gear().GetEquippedParameterValue(parameter); };
        const float clip = worn(KRTags::Parameters__Clip_Size);
        const float salvo = clip * worn(KRTags::Parameters__Rate_Of_Fire) + worn(KRTags::Parameters__Reload_Time);
        return worn(KRTags::Parameters__Damage) * clip / salvo;
    };
    RunFrames(2);
    const std::string pistol = TextAt(KRScreens::Screens__Inventory, "Content/Totals/Damage/Value");
    const float pistolRate = damagePerSecond();
    EXPECT_EQ(pistol, "6");

    const StuffCopy smg = Gear().AddStuff(KRStuffs::Weapons__SMG, Rarity::Common);
    Gear().AddBlueprint(KRTags::Blueprints__Weapons, 100);
    Gear().Upgrade(smg, true);
    Gear().Equip(smg);
    RunFrames(1);
    const std::string upgraded = TextAt(KRScreens::Screens__Inventory, "Content/Totals/Damage/Value");
    EXPECT_GT(std::stoi(upgraded), std::stoi(pistol));
    EXPECT_EQ(Gear().GetParameterView(smg, KRTags::Parameters__Damage, Gear().GetLevel(smg)), upgraded);  // its card
    EXPECT_GT(damagePerSecond(), pistolRate);
}

TEST_F(InventoryViewsTest, AtTheLastLevelTheInfoOffersNoUpgrade) {
    // Starts as an empty copy, which lets the first type in whatever its maximum; after that only
    // a strictly higher maximum replaces it, so the first of equals stays.
    StuffCopy longest;
    for (const KRStuff& type : Gear().GetStuffTypes()) {
        const StuffCopy copy = Gear().AddStuff(type, Rarity::Common);
        if (!longest.Exists() || Gear().GetMaxLevel(copy) > Gear().GetMaxLevel(longest)) longest = copy;
    }
    auto& wallet = Get<IItemService<int>>();
    // Which type wins the search depends on the gear data, so the blueprint tag is derived from
    // the winner's group.
    const KRTag blueprint = Gear().GetBlueprintTagByStuffGroup(Gear().GetStuffGroup(longest.stuff));
    // Cash and blueprints are topped up before every upgrade, because the loop ends only once the
    // level has climbed to its maximum.
    while (!Gear().IsMaxLevel(longest)) {
        wallet.Add(KRTags::Items__Cash, 100000);
        Gear().AddBlueprint(blueprint, 1000);
        Gear().Upgrade(longest, false);
    }
    Gear().SelectItem(longest);
    RunFrames(1);
    EXPECT_TRUE(Screen(KRScreens::Popups__InventoryItemInfo)->Find("Window/Buttons/Both/Upgrade Area/Max")->IsActive());
}

}  // namespace
}  // namespace game
