/*
 * Builds small canvases from JSON and compares the screen rectangles of named elements with
 * numbers worked out by hand. The canvas measures 540 by 960 units, with the origin at the bottom
 * left, and scales with the screen. Part of the tests covers single rectangles with their anchors,
 * margins and parents; the rest covers groups that place and size their children. Changes made
 * after a canvas is shown mostly need a frame, or a forced layout, before the rectangles are read.
 */
#include "engine/assets/reader.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

using Rects = UiFixture;
using Layout = UiFixture;

TEST_F(Rects, ContentPlacesThemTersely) {
    // Margins are left, top, right, bottom, or horizontal and vertical when there are two. In the
    // fifth case the width is 540 - 10 - 30 = 500 and the bottom edge 960 - 5 - 80 = 875. Four
    // anchor numbers are the lower and then the upper corner, as fractions of the parent.
    const std::pair<std::string_view, Rect> cases[] = {
        {R"({})", {0, 0, 540, 960}},
        {R"({"size": [100, 40]})", {220, 460, 100, 40}},
        {R"({"anchor": "top-left", "size": 50, "margin": 10})", {10, 900, 50, 50}},
        {R"({"anchor": "bottom-right", "size": 50, "margin": [10, 20], "offset": [0, 5]})", {480, 25, 50, 50}},
        {R"({"anchor": "top", "height": 80, "margin": [10, 5, 30, 0]})", {10, 875, 500, 80}},
        {R"({"anchor": "stretch", "size": 50, "margin": [1, 2, 3, 4]})", {1, 4, 536, 954}},
        {R"({"anchor": [0.5, 0, 1, 0.25]})", {270, 0, 270, 240}},
        {R"({"anchor": "top-right", "pivot": "center", "size": 20})", {530, 950, 20, 20}},
        {R"({"maxWidth": 400})", {70, 0, 400, 960}},
    };
    for (const auto& [json, rect] : cases) {
        Show(fmt::format(R"({{"A": {{"components": {{"RectTransform": {}}}}}}})", json));
        EXPECT_THAT(Where("A"), IsRect(rect.x, rect.y, rect.width, rect.height)) << json;
    }
    EXPECT_THROW(Build(R"({"components": {"RectTransform": {"anchor": "middle"}}})"), ContentError);
}

TEST_F(Rects, FollowTheScreenByItsTighterSide) {
    Show(R"({"Bare": {"children": {"A": {"components": {"RectTransform": {"anchor": "top-right", "size": 100}}}}}})");
    Screen::SetSize(1280, 720);
    RunFrames();
    // The smaller ratio wins: 720 / 960 = 0.75 against 1280 / 540, about 2.37.
    EXPECT_FLOAT_EQ(_canvas->Require<Canvas>().ScaleFactor(), 0.75f);
    EXPECT_THAT(Where("A"), IsRect(1205, 645, 75, 75));

    // A screen without any size must not leave a scale behind that spoils the layout once a real
    // size returns.
    Screen::SetSize(0, 0);
    RunFrames();
    Screen::SetSize(1080, 2400);
    RunFrames();
    EXPECT_THAT(Where("A"), IsRect(880, 2200, 200, 200));
}

TEST_F(Rects, AnchoredAndLocalPositionAreOneThing) {
    Show(R"({"A": {"components": {"RectTransform": {"anchor": "top", "size": 100}}}})");
    The("A").SetAnchoredPosition({0.1f, -30});
    EXPECT_EQ(The("A").AnchoredPosition(), Vec2(0.1f, -30));
    // The parent's middle is its local origin, so its top edge is at 480 and 30 below that is 450.
    EXPECT_THAT(Named("A").LocalPosition(), IsNear(Vec3(0.1f, 450, 0)));

    Named("A").SetLocalPosition({0, 400, 0});
    const SceneObject& copy = Instantiate(Named("A"), _canvas);
    Screen::SetSize(540, 1200);
    RunFrames();
    EXPECT_THAT(The("A").AnchoredPosition(), IsNear(Vec2(0, -80)));
    // The anchored -80 survives the new height: the top edge is at 1200 - 80 = 1120, and the box
    // is 100 high.
    EXPECT_THAT(copy.Require<RectTransform>().ScreenRect(), IsRect(220, 1020, 100, 100));
}

TEST_F(Rects, KeepTheirPlaceOrTheirAnchoringUnderANewParent) {
    Show(R"({"Box": {"components": {"RectTransform": {"anchor": "bottom-left", "size": 200}}},
             "A": {"components": {"RectTransform": {"anchor": "top", "size": 20}}},
             "B": {"components": {"RectTransform": {"anchor": "top", "size": 20}}}})");
    Named("A").SetParent(Named("Box"));
    Named("B").SetParent(Named("Box"), Keep::LocalPose);
    EXPECT_THAT(Where("A"), IsRect(260, 940, 20, 20));
    // Its anchoring is kept, so it moves to the top middle of the box: (200 - 20) / 2 = 90 across
    // and 200 - 20 = 180 up.
    EXPECT_THAT(Where("B"), IsRect(90, 180, 20, 20));
}

TEST_F(Rects, ResizeWithTheirAnchorsKeptAndTurnCounterClockwise) {
    Show(R"({"A": {}})");
    The("A").SetOffsets({10, 20}, {-30, -40});
    EXPECT_THAT(Where("A"), IsRect(10, 20, 500, 900));
    The("A").SetWidth(100);
    // The size is stored relative to the anchors, which span the full 540, so a width of 100 reads
    // as -440.
    EXPECT_THAT(The("A").SizeDelta(), IsNear(Vec2(-440, -60)));

    Named("A").SetLocalRotation(FromEuler(0, 0, 90));
    // After a quarter turn counter-clockwise the element's own X axis points up the screen, so 10
    // pixels up is 10 along X.
    EXPECT_THAT(*The("A").ScreenToLocal(The("A").ScreenPosition() + Vec2(0, 10)), IsNear(Vec2(10, 0)));
}

TEST_F(Layout, ARowSharesWhatIsLeftAndSkipsInactiveChildren) {
    Show(R"({"Row": {"components": {"RectTransform": {"anchor": "bottom", "height": 100},
                                    "LayoutGroup": {"direction": "Horizontal", "padding": 10, "spacing": 20}},
        "children": {"Fixed": {"components": {"RectTransform": {"size": [60, 40]}}},
                     "Off": {"active": false},
                     "Back": {"components": {"LayoutItem": {"ignore": true}}},
                     "One": {},
                     "Two": {"components": {"LayoutItem": {"grow": 2}}}}}})");
    EXPECT_THAT(Where("Fixed"), IsRect(10, 30, 60, 40));
    // Of the 540, padding takes 20, "Fixed" 60 and two gaps 40. The remaining 420 is shared 1 to
    // 2, giving 140 and 280; the ignored and inactive children take no part.
    EXPECT_THAT(Where("One"), IsRect(90, 10, 140, 80));
    EXPECT_THAT(Where("Two"), IsRect(250, 10, 280, 80));
    EXPECT_THAT(Where("Back"), IsRect(0, 0, 540, 100));

    Named("Fixed").SetActive(false);
    The<LayoutGroup>("Row").SetSpacing(10);
    // Lays the row out at once, so that no frame is needed before the next check.
    The("Row").ForceLayout();
    EXPECT_THAT(Where("One"), IsRect(10, 10, 170, 80));
}

TEST_F(Layout, ATextGivesWayInARowThatIsTooNarrow) {
    Show(R"({"Row": {"components": {"RectTransform": {"size": 100}, "LayoutGroup": {"direction": "Horizontal"}},
        "children": {"Icon": {"components": {"RectTransform": {"size": 30}}},
                     "Words": {"components": {"Text": {"text": "Achievements"}}}}}})");
    // The icon keeps its 30, and the text gets the remaining 70 although its word is wider.
    EXPECT_THAT(Where("Words"), IsRect(250, 430, 70, 100));
}

TEST_F(Layout, AGridWrapsAndGrowsDownwards) {
    Show(R"({"Grid": {"components": {"RectTransform": {"anchor": "top", "width": 320, "height": 0},
        "LayoutGroup": {"direction": "Grid", "cellSize": [100, 50], "spacing": 10, "fit": "Height"}},
        "children": {"A": {}, "B": {}, "C": {}, "D": {}}}})");
    // Three cells and two gaps fill the 320 exactly, so the fourth child wraps. Two rows and a gap
    // are 110 high, and the grid hangs from the top: 960 - 110 = 850.
    EXPECT_THAT(Where("Grid"), IsRect(110, 850, 320, 110));
    EXPECT_THAT(Where("C"), IsRect(330, 910, 100, 50));
    EXPECT_THAT(Where("D"), IsRect(110, 850, 100, 50));

    Named("A").Destroy();
    // The destroyed child still counts until a frame has run; then three cells fit one row.
    RunFrames();
    EXPECT_THAT(Where("Grid"), IsRect(110, 910, 320, 50));
}

TEST_F(Layout, AChangedTextResizesTheGroupsAroundItInOneFrameAndThenAllRests) {
    Show(R"({"Panel": {"components": {"RectTransform": {"width": 200}, "LayoutGroup": {"padding": 10, "fit": "Height"}},
        "children": {"Inner": {"components": {"LayoutGroup": {}},
                               "children": {"Words": {"components": {"Text": {"text": "one", "size": 20}}}}},
                     "Below": {"components": {"RectTransform": {"height": 30}}}}}})");
    // Padding of 20, a text line of 24 and 30 for "Below" make 74.
    EXPECT_NEAR(Where("Panel").height, 74, 0.01f);

    The<Text>("Words").SetText("wonderful wonderful wonderful");
    RunFrames();
    // Three words wrap into three lines of 24. The panel grows to 122 around the middle, so its
    // top is at 541 and the text spans 531 down to 459.
    EXPECT_THAT(Where("Words"), IsRect(180, 459, 180, 72));
    EXPECT_THAT(Where("Below"), IsRect(180, 429, 180, 30));

    const int passes = Ui::Get().LayoutPassCount();
    The<Text>("Words").SetText("wonderful wonderful wonderful");
    Named("Panel").SetLocalScale(Vec3(2));
    RunFrames(3);
    // Setting the same text again and scaling an object leave the layout as it is, so no further
    // pass may run.
    EXPECT_EQ(Ui::Get().LayoutPassCount(), passes);
}

}  // namespace
}  // namespace engine
