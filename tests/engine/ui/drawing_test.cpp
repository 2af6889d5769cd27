/*
 * Renders UI into a picture or a draw list and checks what comes out. The picture tests sample
 * pixels at offsets from the middle of a 540 by 960 screen, with Y pointing up, and compare them
 * with a plain colour. The draw list tests skip the pixels and count batches, quads and vertices
 * instead, which shows what is merged, left out or drawn again. Canvases come from JSON, shown on
 * the screen or placed in front of a camera.
 */
#include "engine/render/camera.h"
#include "engine/render/offscreen_painter.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

// Compares red, green and blue and ignores alpha; the tolerance leaves room for 8-bit rounding.
MATCHER_P(Looks, color, "") { return Distance(Vec3(arg.r, arg.g, arg.b), Vec3(color.r, color.g, color.b)) < 0.02f; }

class UiDrawing : public UiFixture {
protected:
    /// One component, 200 pixels square, around the middle of a black screen.
    Picture Shoot(std::string_view components, std::string_view children = "{}") {
        // Removes the last picture's canvas, so that several shots in one test do not pile up.
        if (_canvas) _canvas->Destroy();
        Show(fmt::format(R"({{"Back": {{"components": {{"Image": {{"color": "#000000"}}}}}},
            "A": {{"components": {{"RectTransform": {{"size": 200}}, {}}}, "children": {}}}}})",
                         components, children));
        return _painter.Shoot();
    }

    // Offsets count from the middle of the screen, so a box 200 wide ends between 99 and 100.
    static Color At(const Picture& picture, int x, int y) { return picture.ColorAt(270 + x, 480 + y); }

    static void AddCamera() {
        Build(R"({"position": [0, 10, -10], "rotation": [45, 0, 0], "components": {"Camera": {}}})");
    }

    OffscreenPainter _painter;
};

TEST_F(UiDrawing, ShapesFillsAndMasksCoverWhatTheyShould) {
    struct Case {
        std::string_view components;
        glm::ivec2 lit, dark;
    };
    // The two points lie on either side of an edge. With "Down" and 0.25, a 200-pixel shape is
    // filled from its top at 100 down to 50, so 55 is lit and 45 is dark. "Clockwise" starts at
    // the top, so a quarter ends at the right, between 5 and -5.
    const Case cases[] = {
        {R"("Image": {})", {99, 99}, {100, 0}},
        {R"("Image": {"sprite": {"radius": 40}})", {99, 0}, {95, 95}},
        {R"("Image": {"sprite": {"shape": "Ring", "thickness": 20}})", {0, 85}, {0, 70}},
        {R"("Image": {"sprite": {"border": 10}})", {85, 0}, {95, 0}},
        {R"("Image": {"fillAmount": 0.25})", {-55, 0}, {-45, 0}},
        {R"("Image": {"fill": "Down", "fillAmount": 0.25, "sprite": {"shape": "Circle"}})", {0, 55}, {0, 45}},
        {R"("Image": {"fill": "Clockwise", "fillAmount": 0.25})", {50, 5}, {50, -5}},
        {R"("Image": {"fill": "CounterClockwise", "fillAmount": 0.75})", {50, -5}, {50, 5}},
        {R"("Image": {"sprite": "add"})", {0, 40}, {40, 40}},
        {R"("Text": {"text": "L", "size": 150})", {20, -48}, {20, 20}},
        {R"("Image": {}, "Mask": {"shape": "B"})", {0, 15}, {0, 25}},
        {R"("Image": {}, "Mask": {"shape": "B", "inverted": true})", {0, 25}, {0, 15}},
        {R"("Dimmer": {"hole": "B", "smoothness": 0.02})", {0, 40}, {0, 18}},
    };
    for (const auto& [components, lit, dark] : cases) {
        // "B" draws nothing itself; it is the 40-pixel square, reaching 20 from the middle, that
        // masks and the dimmer refer to.
        const Picture picture = Shoot(components, R"({"B": {"components": {"RectTransform": {"size": 40}}}})");
        EXPECT_THAT(At(picture, lit.x, lit.y), Looks(kWhite)) << components;
        EXPECT_THAT(At(picture, dark.x, dark.y), Looks(kBlack)) << components;
    }
}

TEST_F(UiDrawing, GroupsMultiplyAndALargeBoxHasNoSeams) {
    const Picture picture = Shoot(R"("CanvasGroup": {"alpha": 0.5})", R"({"B": {"scale": 2.03, "components": {
        "CanvasGroup": {"alpha": 0.5}, "Image": {"sprite": {"radius": 30}}}}})");
    // Two groups at 0.5 leave a quarter of white over black. If pieces of the box overlapped, that
    // pixel would be blended twice, to about 0.44, and a gap would be black. The slanted line
    // crosses the whole box and stays inside its rounded corners.
    for (int i = -170; i < 170; ++i) ASSERT_THAT(At(picture, i + 25, i), Looks(kWhite * 0.25f)) << i;
}

TEST_F(UiDrawing, ARawImageShowsWhatACameraDrew) {
    Provide("preview", "{}");
    Build(R"({"components": {"Camera": {"target": "preview", "background": "#00FF00"}}})");
    EXPECT_THAT(At(Shoot(R"("RawImage": {"texture": "preview"})"), 0, 0), Looks(kGreen));
}

TEST_F(UiDrawing, APictureShowsAFigureFromTheFrontAndAsLargeAsFits) {
    Provide("figure", R"({"children": {"Hand": {"position": [1, 0, 0]}}, "components": {"ModelRenderer": {"model": {
        "parts": [{"color": "#FF0000"}, {"color": "#00FF00", "joint": "Hand"},
                  {"color": "#0000FF", "position": [0, 0, -1]}]}}}})");
    // Seen from the front, the figure's positive X is on the left, so the green hand is at -90 and
    // the red part at 90, hiding the blue one behind it. Two units of width fill the 200 pixels,
    // so the figure reaches 50 up and 60 is empty.
    const Picture picture = Shoot(R"("Image": {"sprite": {"picture": {"figure": "figure", "turn": 0, "tilt": 0}}})");
    EXPECT_GT(At(picture, 90, 40).r, 0.7f);
    EXPECT_GT(At(picture, -90, -40).g, 0.7f);
    EXPECT_THAT(At(picture, 0, 60), Looks(kBlack));
}

TEST_F(UiDrawing, CanvasesInFrontOfACameraAreSeenAndHitThroughIt) {
    AddCamera();
    int clicks = 0;
    const auto check = [&](std::string_view json, Vec2 point) {
        SceneObject& canvas = Build(json);
        canvas.GetComponentInChildren<Button>()->Clicked.Subscribe(canvas, [&] { ++clicks; });
        Tap(point);
        // This tap lies beside the button and must miss, which is why two checks with four taps
        // give two clicks.
        Tap(point + Vec2(150, 0));
        EXPECT_THAT(_painter.Shoot().ColorAt(RoundToInt(point.x), RoundToInt(point.y)), Looks(kRed));
        // Hides the canvas, so that it can neither be seen nor hit in the next check.
        canvas.SetActive(false);
    };
    check(R"({"scale": 0.01, "components": {"Canvas": {"space": "World"}, "RectTransform": {"size": 200},
                                           "Image": {"color": "#FF0000"}, "Button": {}}})",
          {270, 480});
    check(R"({"components": {"Canvas": {"space": "Camera"}}, "children": [{"components": {
        "RectTransform": {"anchor": "top-left", "size": 20}, "Image": {"color": "#FF0000"}, "Button": {}}}]})",
          {10, 950});
    EXPECT_EQ(clicks, 2);
}

using UiDrawLists = UiFixture;

TEST_F(UiDrawLists, ManyBarsInTheWorldShareOneDrawAndThoseOutOfSightTakeNone) {
    Build(R"({"position": [0, 0, -20], "components": {"Camera": {}}})");
    const auto addBar = [](Vec3 position) {
        Build(R"({"scale": 0.02, "components": {"Canvas": {"space": "World"}, "RectTransform": {"size": [100, 20]},
            "Image": {"sprite": {"radius": 8}}, "Text": {"text": "7"}}})")
            .SetPosition(position);
    };
    for (int i = 0; i < 45; ++i) addBar({i % 5, i / 5, 0});
    // The camera is at -20 and looks along positive Z, so this bar is behind it; the next one is
    // far off to the side.
    addBar({0, 0, -30});
    addBar({100, 0, 0});

    UiDrawList list;
    list.Fill();
    ASSERT_EQ(list.Batches().size(), 1);
    // 45 visible bars with one quad for the image and one for the single character make 90.
    EXPECT_EQ(list.Batches()[0].quadCount, 90);
}

TEST_F(UiDrawLists, NothingIsDrawnBehindWhatHidesTheWholeScreen) {
    Show(R"({"Behind": {"components": {"Text": {"text": "hidden"}}}, "Page": {"components": {"Image": {}}}})");
    UiDrawList list;
    list.Fill();
    EXPECT_TRUE(list.CoversScreen());
    const std::size_t pageAlone = list.Vertices().size();

    The<Image>("Page").SetAlpha(0.99f);
    list.Fill();
    EXPECT_FALSE(list.CoversScreen());
    // At an alpha of 0.99 the page lets the text behind it show, so its vertices are back in the
    // list.
    EXPECT_GT(list.Vertices().size(), pageAlone);

    The<Image>("Page").SetAlpha(1);
    // Moved up by a single unit, the opaque page leaves a strip at the bottom uncovered.
    The("Page").SetAnchoredPosition({0, 1});
    list.Fill();
    EXPECT_FALSE(list.CoversScreen());
}

TEST_F(UiDrawLists, AFullAtlasIsStartedAnew) {
    Show(R"({"A": {"components": {"RectTransform": {}, "Image": {"sprite": "star"}}}})");
    UiDrawList list;
    // Asks for one sprite at 200 sizes, 150 to 249.5, and expects its quad of 4 vertices after
    // every fill, also once the atlas has run full.
    for (float side = 150; side < 250; side += 0.5f) {
        The("A").SetSize(Vec2(side));
        list.Fill();
        ASSERT_EQ(list.Vertices().size(), 4);
    }
}

}  // namespace
}  // namespace engine
