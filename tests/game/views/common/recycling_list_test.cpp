/*
 * Checks a scrolling list that makes cells only for the entries in view and reuses them as it
 * moves. RowsController supplies the number of entries, a template for each index and the data,
 * while RowView records which index it was last given, so Shown can read back what the list
 * displays. The tests scroll, drag, reload and jump, and compare the result with positions worked
 * out from the row and heading sizes.
 */
#include "engine/assets/type_registry.h"
#include "engine/device/input.h"
#include "game/game_test.h"
#include "game/views/common/scroll/scroll_rect_extension.h"

namespace game {
namespace {

using testing::ElementsAre;

struct RowView final : KRView, IScrollCellView {
    // Stays -1 until the controller fills the cell, so a cell without data would stand out in
    // Shown.
    int shown = -1;
};

/// Every tenth entry is a heading.
struct RowsController final : ScrollViewControllerBase {
    Ref<RowView> row, heading;
    // The field names match the keys that the screen's JSON uses to point at the two templates.
    KR_DERIVED_FIELDS(ScrollViewControllerBase, row, heading);

    int count = 100;

    int GetDataCount() const override { return count; }
    // Headings are 9, 19 and so on up to 99, ten of them in a hundred entries.
    Ref<IScrollCellView> GetCellTemplateFor(int index) const override { return index % 10 == 9 ? heading : row; }
    void SetData(IScrollCellView& cell) override { dynamic_cast<RowView&>(cell).shown = cell.DataIndex; }
};

/// A viewport of 300 round the middle of the screen. Rows are 90 high and headings 40, with 10 between and around.
class RecyclingListTest : public GameTest {
protected:
    RecyclingListTest() {
        // The types must be registered before Build, which looks them up by the names in the JSON.
        TypeRegistry::Get().Add<RowView, RowsController>();
        _screen = Build(R"({
          "components": {"Canvas": {"order": 99}, "RowsController": {"row": "Row", "heading": "Heading"}},
          "children": {
            "Row": {"active": false, "components": {"RowView": {}, "RectTransform": {"anchor": "top", "height": 90}}},
            "Heading": {"active": false,
                        "components": {"RowView": {}, "RectTransform": {"anchor": "top", "height": 40}}},
            "List": {"extends": "widgets/recycling_list", "with": {"spacing": 10, "padding": 10},
                     "components": {"RectTransform": {"size": 300}}}}})");
        _list = _screen->GetComponentInChildren<ScrollRectExtension>();
        RunFrames(2);
    }

    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const auto& cell : _list->ScrollContent().ContentObjects()) shown.push_back(cell.As<RowView>()->shown);
        return shown;
    }

    void ScrollTo(float position) {
        _list->SetScrollPosition(position);
        RunFrames();
    }

    void Reload(int count) {
        // The count has to change before ReloadData, which reads it through the controller.
        _screen->Require<RowsController>().count = count;
        _list->ReloadData(0);
        RunFrames();
    }

    Ref<SceneObject> _screen;
    Ref<ScrollRectExtension> _list;
};

TEST_F(RecyclingListTest, OnlyWhatIsSeenHasACellAndCellsAreUsedAgain) {
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
    const auto leaving = _list->ScrollContent().First();
    const auto staying = _list->ScrollContent().Last();
    // At 99.5 row 0, which ends at 100, is still in view while row 3 has come in, so row 3 needs a
    // further cell. At 101 row 0 is gone and its cell is free for row 4.
    ScrollTo(101 - 1.5f);
    ScrollTo(101);
    EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(_list->ScrollContent().GetContentElement(1), staying);
    EXPECT_EQ(_list->ScrollContent().Last(), leaving);

    for (float position = 0; position < _list->ScrollSize(); position += 70) {
        ScrollTo(position);
        // Padding at both ends, 90 rows, 10 headings and 99 gaps: 9510 in all, whatever the scroll
        // position.
        ASSERT_EQ(_list->ContentSize(), 10 + 90 * 90 + 10 * 40 + 99 * 10 + 10) << position;
        for (const auto& cell : _list->ScrollContent().ContentObjects()) {
            const int index = cell->DataIndex;
            ASSERT_EQ(cell->RTransform().Height(), index % 10 == 9 ? 40 : 90);
            // Each heading passed saves 50 against a row, and the integer division counts them.
            // Index 25 starts at 10 + 2500 - 100 = 2410. Downwards is negative y, hence the sign.
            ASSERT_EQ(-cell->RTransform().AnchoredPosition().y, 10 + index * 100 - index / 10 * 50);
        }
    }
    EXPECT_LE(_list->ScrollContent().GetObject().ChildCount(), 6);
}

TEST_F(RecyclingListTest, ItFollowsADragAndAReloadStartsOver) {
    InputDevice::Push({PointerPhase::Down, {270, 350}});
    for (const float y : {380, 500, 620}) {
        InputDevice::Push({PointerPhase::Move, {270, y}});
        RunFrames();
    }
    // The pointer travels 270, well past the end of row 1 at 200.
    EXPECT_GT(Shown().front(), 1);
    InputDevice::Push({PointerPhase::Up, {270, 620}});
    // Lets any motion left from the release die away before the reload.
    RunSeconds(3);

    Reload(2);
    EXPECT_THAT(Shown(), ElementsAre(0, 1));
    EXPECT_EQ(_list->ScrollPosition(), 0);
    Reload(0);
    EXPECT_THAT(Shown(), ElementsAre());
    EXPECT_EQ(_list->GetActiveIndex(ScrollAlignment::Center), -1);
}

TEST_F(RecyclingListTest, JumpsStayWithinTheContent) {
    EXPECT_FALSE(_list->TryJumpTo(-1, ScrollAlignment::Center));
    EXPECT_FALSE(_list->TryJumpTo(100, ScrollAlignment::Center));
    EXPECT_TRUE(_list->TryJumpTo(5, ScrollAlignment::Center));
    // Row 5 starts at 510, its middle is 45 further, and half the viewport is 150, so the position
    // is 405. No frame runs in between: the jump is immediate.
    EXPECT_EQ(_list->ScrollPosition(), 510 + 45 - 150);
    EXPECT_EQ(_list->GetActiveIndex(ScrollAlignment::Center), 5);
    // Here -1 gives the end of the scroll range, whereas TryJumpTo refuses it.
    EXPECT_EQ(_list->GetCellPosition(-1, ScrollAlignment::TopOrLeft), _list->ScrollSize());
}

}  // namespace
}  // namespace game
