/*
 * Draws small scenes offscreen and compares pixels, whole pictures or draw counts with what the
 * scene must give. The fixture's camera looks straight down, so a test names a spot on the ground
 * and GroundAt finds its pixel in a freshly drawn picture. Shadows, fills, outlines, trails and
 * sprites are checked by colour. Other tests compare two ways of drawing the same stage pixel by
 * pixel, at each level of detail, since reduced detail and partial redrawing must not show in the
 * result.
 */
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/offscreen_painter.h"
#include "engine/render/stage.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

// Under the address sanitizer, the leak check that runs at exit fails on its own after these two tests, with every
// expectation met: its tracer cannot read a block of the graphics driver's thread storage. The two pictures are
// checked in the other builds.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kUnderLeakCheck = true;
#else
constexpr bool kUnderLeakCheck = false;
#endif

namespace {

using namespace engine;

MATCHER_P(Shows, expected, "") {
    *result_listener << "it is #" << ToHexWithAlpha(arg);
    // The distance runs over all four channels, so alpha counts too. A miss in one channel alone
    // may be about 10 steps of 255.
    const Color miss = arg - expected;
    return Length(Vec4(miss.r, miss.g, miss.b, miss.a)) < 0.04f;
}

/// Looks straight down on 20 by 20 units of black.
/// How the world is drawn: with smooth edges or without, at full detail or, under a tiny budget, smaller and scaled.
struct DetailCase {
    std::string_view name;
    bool smoothEdges;
    float budget;  // 0 for full detail
};
// No frame can be drawn within a budget of a millionth of a second, so in the last case each one
// counts as late.
constexpr DetailCase kDetails[] = {{"smooth edges", true, 0}, {"no smooth edges", false, 0}, {"scaled", false, 1e-6f}};

/// Late frames under the budget, until the world is drawn as small as it gets.
void Coarsen(Painter& painter, float budget) {
    painter.Detail().SetBudget(budget);
    // Without a budget the loop runs zero times, and the painter starts with its first real frame.
    for (int late = 0; late < (budget > 0 ? 40 : 0); ++late) {
        painter.Draw();
        painter.Capture();
    }
}

class PainterTest : public test::EngineTest {
protected:
    // The members below are initialised before this body runs, so the camera is built first and
    // takes up the screen size afterwards. With 100 pixels for 20 units, one unit of ground is 5
    // pixels.
    PainterTest() { Screen::SetSize(100, 100); }

    static Renderer& Add(std::string_view renderer, std::string_view fields) {
        return Build(fmt::format(R"({{"components": {{"{}": {{{}}}}}}})", renderer, fields)).Require<Renderer>();
    }

    // Draws a new frame on each call, so a change made to the scene just before is already in it.
    // The point (-4, 0) falls on pixel (30, 50) of the 100 by 100 screen. The spot must not be
    // hidden by something higher up.
    Color GroundAt(float x, float z) {
        const Vec3 pixel = _camera.WorldToScreenPoint({x, 0, z});
        return _painter.Shoot().ColorAt(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    OffscreenPainter _painter;
    // From height 10 a 90 degree view sees 10 units of ground each way. Objects on layer 9 stay
    // out of this camera's pictures, which later tests use to hide things from it.
    Camera& _camera = Build(R"({"position": [0, 10, 0], "rotation": [90, 0, 0],
        "components": {"Camera": {"fieldOfView": 90, "background": "#000000", "exceptLayers": [9]}}})")
                          .Require<Camera>();
};

TEST_F(PainterTest, ASunlitFloorShowsItsOwnColourAndAShadowFallsAwayFromTheSun) {
    Add("ModelRenderer", R"("model": {"shape": "Plane", "size": 30, "color": "#808080"})");
    // The sun comes down at 45 degrees towards positive x, so a slab 4 units up throws its shadow
    // 4 units along, from x 2.5 to 5.5.
    Add("ModelRenderer", R"("model": {"size": [3, 0.2, 3], "position": [0, 4, 0]})");
    Build(
        R"({"components": {"Lighting": {"sunAngles": [45, 90, 0], "sky": "#808080", "sun": [0.707, 0.707, 0.707]}}})");

    // Sky 0.5 plus sun 0.707 * cos 45, another 0.5, gives full light, and the floor shows its own
    // grey. In the shadow only the sky is left: 0.5 * 0.5 is 0.25.
    EXPECT_THAT(GroundAt(-4, 0), Shows(kGray));
    EXPECT_THAT(GroundAt(4, 0), Shows(Color{0.25f, 0.25f, 0.25f}));
    // The stage's quality is read anew for the next picture, so the shadow goes without rebuilding
    // anything.
    Stage::Get().quality = {.shadows = false, .smoothEdges = false};
    EXPECT_THAT(GroundAt(4, 0), Shows(kGray));
}

/// The shadows of what stands still are kept from frame to frame, and only those of what moves are drawn anew.
TEST_F(PainterTest, AShadowFollowsWhatMovesAndStaysWithWhatStandsStill) {
    Add("ModelRenderer", R"("model": {"shape": "Plane", "size": 30, "color": "#808080"})");
    SceneObject& still = Add("ModelRenderer", R"("model": {"size": [3, 0.2, 3], "position": [0, 4, -5]})").GetObject();
    SceneObject& mover = Add("ModelRenderer", R"("model": {"size": [3, 0.2, 3], "position": [0, 4, 0]})").GetObject();
    Build(
        R"({"components": {"Lighting": {"sunAngles": [45, 90, 0], "sky": "#808080", "sun": [0.707, 0.707, 0.707]}}})");
    // The slab hangs 4 units above its object, so at x -6 its shadow is centred on x -2.
    const auto shootAt = [&](float x, float z) {
        mover.SetPosition({x, 0, z});
        return _painter.Shoot();
    };
    // The reference: the mover's final place, drawn before any other frame exists.
    Picture drawnAtOnce = shootAt(-6, 5);

    // Several frames at rest give the mover's shadow the chance to be kept like those of still
    // things. The steps after it then have to take it out again.
    for (int frame = 0; frame < 3; ++frame) shootAt(0, 5);
    for (const float x : {-1.0f, -2.0f, -4.0f}) shootAt(x, 5);
    Picture drawnInSteps = shootAt(-6, 5);
    // The picture may depend only on where things are now, not on the way they got there, hence
    // exact equality.
    EXPECT_TRUE(std::ranges::equal(drawnAtOnce.Pixels(), drawnInSteps.Pixels()));
    // The shadow from the rest at x 0 lay here, so a kept copy of it would show.
    EXPECT_THAT(GroundAt(4, 5), Shows(kGray));
    EXPECT_THAT(GroundAt(-2, 5), Shows(Color{0.25f, 0.25f, 0.25f}));
    EXPECT_THAT(GroundAt(4, -5), Shows(Color{0.25f, 0.25f, 0.25f}));

    // Once the still one moves too, its shadow goes with it.
    still.SetPosition({-8, 0, 0});
    // Moving from x 0 to -8 takes the shadow from x 4 to -4. Both places are checked, the old for
    // leftovers and the new for the shadow itself.
    EXPECT_THAT(GroundAt(4, -5), Shows(kGray));
    EXPECT_THAT(GroundAt(-4, -5), Shows(Color{0.25f, 0.25f, 0.25f}));
    EXPECT_THAT(GroundAt(-2, 5), Shows(Color{0.25f, 0.25f, 0.25f}));
}

TEST_F(PainterTest, AWorldDrawnWithLessDetailForLateFramesStillFillsTheScreen) {
    constexpr int kLateFrames = 25;
    Screen::SetSize(1000, 1000);
    Add("ModelRenderer", R"("model": {"shape": "Plane", "size": 30, "color": "#808080"})");
    Add("ModelRenderer", R"("model": {"size": [3, 0.2, 3], "position": [0, 4, 0]})");
    Build(
        R"({"components": {"Lighting": {"sunAngles": [45, 90, 0], "sky": "#808080", "sun": [0.707, 0.707, 0.707]}}})");

    // No frame meets this budget, so the view shrinks step by step over the loop below.
    _painter.Detail().SetBudget(1e-6f);
    for (int frame = 0; frame < kLateFrames; ++frame) _painter.Shoot();
    // The world is drawn at less than half the width, yet the picture keeps the full 1000 pixels,
    // and floor and shadow stay where they were.
    EXPECT_LT(_painter.Detail().ViewSize({1000, 1000}).x, 500);
    EXPECT_EQ(_painter.Shoot().Width(), 1000);
    EXPECT_THAT(GroundAt(-4, 0), Shows(kGray));
    EXPECT_THAT(GroundAt(4, 0), Shows(Color{0.25f, 0.25f, 0.25f}));
}

/// A window is drawn into straight, where pictures go through a texture of their own: the frames are the same.
TEST_F(PainterTest, AFrameDrawnIntoTheWindowIsThePictureOfIt) {
    constexpr int kSide = 500;
    Screen::SetSize(kSide, kSide);
    Add("ModelRenderer", R"("model": {"shape": "Plane", "size": 30, "color": "#808080"})");
    Add("ModelRenderer", R"("model": {"size": [3, 0.2, 3], "position": [0, 4, 0], "color": "#c04020"})");
    Add("ModelRenderer", R"("model": {"shape": "Sphere", "size": 2, "position": [-4, 1, 3], "color": "#2040c0"})");
    Build(
        R"({"components": {"Lighting": {"sunAngles": [45, 90, 0], "sky": "#808080", "sun": [0.707, 0.707, 0.707]}}})");
    Window window({.size = {kSide, kSide}, .offscreen = true});
    for (const DetailCase& detail : kDetails) {
        SCOPED_TRACE(detail.name);
        Stage::Get().quality.smoothEdges = detail.smoothEdges;
        // Each call makes a new painter, so both outputs start from full detail and go through the
        // same number of late frames. A painter used twice would carry its reduced size into the
        // second picture.
        const auto frame = [&](Painter::Output output) {
            Painter painter(window, output);
            Coarsen(painter, detail.budget);
            // Under the budget the view stops at 400 pixels, which shows that the scaled case
            // really is scaled.
            EXPECT_EQ(painter.Detail().ViewSize({kSide, kSide}).x, detail.budget > 0 ? 400 : kSide);
            painter.Draw();
            return painter.Capture();
        };
        Picture intoWindow = frame(Painter::Output::Window);
        Picture picture = frame(Painter::Output::Pictures);
        EXPECT_TRUE(std::ranges::equal(intoWindow.Pixels(), picture.Pixels()));
    }
}

/// A window's frame is drawn again only where it changed, over the last one: each is still the whole frame.
TEST_F(PainterTest, AFrameDrawnAgainWhereItChangedIsTheWholeFrame) {
    constexpr int kSide = 500;  // so that changes far apart are drawn apart
    Screen::SetSize(kSide, kSide);
    Add("ModelRenderer", R"("model": {"shape": "Plane", "size": 30, "color": "#808080"})");
    Add("ModelRenderer", R"("model": {"size": [3, 0.2, 3], "position": [4, 4, -5]})");
    // The slab hangs 5 units above its object, so later moves are added to that height.
    SceneObject& mover = Add("ModelRenderer", R"("model": {"size": [2, 0.2, 2], "position": [0, 5, 0]})").GetObject();
    SceneObject& outlined = Build(R"({"position": [-5, 0, -5], "components": {"Outline": {"color": "#FF0000",
        "width": 2}, "ModelRenderer": {"model": {"size": [2, 1, 2], "color": "#2040c0"}, "castsShadow": false}}})");
    SceneObject& sprite = Add("SpriteRenderer", R"("size": 2, "sprite": {"color": "#FFFF00"})").GetObject();
    // A low sun casts the mover's shadow far from it.
    Build(R"({"components": {"Lighting": {"sunAngles": [30, 90, 0], "sky": "#808080", "sun": [0.7, 0.7, 0.7]}}})");
    // The image is half transparent. Drawn again over its own last frame, without the world under
    // it being restored, it would come out too bright.
    SceneObject& canvas = Build(R"({"components": {"RectTransform": {}, "Canvas": {}}, "children": [
        {"components": {"RectTransform": {"size": 20}, "Image": {"color": "#FFFFFF80"}}}]})");
    RectTransform& box = canvas.Children().front()->Require<RectTransform>();
    Window window({.size = {kSide, kSide}, .offscreen = true});
    Window pictures({.offscreen = true, .depth = false});
    for (const auto& [name, smoothEdges, budget] : kDetails) {
        SCOPED_TRACE(name);
        Stage::Get().quality.smoothEdges = smoothEdges;
        // One painter redraws parts of its window while the other gives whole pictures to compare
        // with. Both are new for each detail case and are made equally coarse before the first
        // comparison.
        Painter inParts(window, Painter::Output::Window), whole(pictures);
        Coarsen(inParts, budget);
        Coarsen(whole, budget);
        const auto same = [&](std::string_view step) {
            SCOPED_TRACE(step);
            // Both draw the same state of the stage before either picture is taken.
            inParts.Draw();
            whole.Draw();
            EXPECT_TRUE(std::ranges::equal(inParts.Capture().Pixels(), whole.Capture().Pixels()));
        };
        same("the first frame");
        same("nothing moved");
        // This relies on the unchanged frame just before it: with nothing moved since, the painter
        // has no part to redraw.
        EXPECT_EQ(inParts.Draw().drawCalls, 0) << "nothing to draw again";
        inParts.Capture();
        EXPECT_EQ(inParts.Detail().ViewSize({kSide, kSide}).x, budget > 0 ? 400 : kSide);
        // One thing changes at a time, so a failing step names the kind of change whose redrawn
        // area was wrong.
        for (int step = 1; step <= 4; ++step) {
            // Object and shadow change in places far apart: at step 1 the slab is over x -2, while
            // its shadow, 5 / tan 30 or about 8.7 units along, lies near x 6.7.
            mover.SetPosition({-2.0f * step, 0, 1.5f * step});
            same("the mover and its shadow");
            sprite.SetPosition({1.0f * step, 0, 2});
            same("a sprite");
            // The rim lies outside the model, so the area drawn again has to be larger than the
            // model itself.
            outlined.SetPosition({-5, 0, -5.0f + step});
            same("an outlined model");
            box.SetAnchoredPosition({-30.0f + 10 * step, 0});
            same("the interface");
        }
        mover.SetPosition({0, 5, 0});
        // A moved camera changes the whole view at once. The mover, now at height 5 + 5 = 10, is
        // just below it.
        _camera.GetObject().SetPosition({0, 10.5f, 0});
        same("the camera");
        // Puts the camera back for the next detail case.
        _camera.GetObject().SetPosition({0, 10, 0});
    }
}

TEST_F(PainterTest, ModelsAndMarksGlowFillAndClearAlike) {
    if (kUnderLeakCheck) {
        GTEST_SKIP() << "the leak check cannot walk the driver's thread storage here";
    }
    // Both kinds are 16 units across and lie flat, so the same spots serve for each.
    const std::pair<std::string_view, std::string_view> renderers[] = {
        {"ModelRenderer", R"("model": {"shape": "Plane", "size": 16})"}, {"SpriteRenderer", R"("size": 16)"}};
    for (const auto& [kind, fields] : renderers) {
        SCOPED_TRACE(kind);
        Renderer& renderer = Add(kind, fields);
        renderer.SetMaterials({{.color = kRed, .lit = false}});
        // Emission is added to the unlit red, which makes yellow; the albedo then scales the sum,
        // red and green alike.
        renderer.SetColor("_Emission", kGreen);
        EXPECT_THAT(GroundAt(0, 0), Shows(kYellow));
        renderer.SetFloat("_Albedo", 0.5f);
        EXPECT_THAT(GroundAt(0, 0), Shows(Color{0.5f, 0.5f, 0}));

        // New materials replace the old ones along with the written emission and albedo. A quarter
        // clockwise from the top covers the upper right, so (3, 3) is filled and (3, -3) shows the
        // empty colour.
        renderer.SetMaterials({{.fill = FillPath::Clockwise, .fillAmount = 0.25f, .emptyColor = kBlue, .lit = false}});
        EXPECT_THAT(GroundAt(3, 3), Shows(kWhite));
        EXPECT_THAT(GroundAt(3, -3), Shows(kBlue));
        // Changed in place, the material keeps its amount: a quarter of 16 units from -8 ends at
        // -4, between the two spots checked.
        renderer.GetMaterial().fill = FillPath::X;
        EXPECT_THAT(GroundAt(-5, 0), Shows(kWhite));
        EXPECT_THAT(GroundAt(-3, 0), Shows(kBlue));

        // Also clears the ground for the next kind, which is drawn on the same spot.
        renderer.SetEnabled(false);
        EXPECT_THAT(GroundAt(0, 0), Shows(kBlack));
    }
}

TEST_F(PainterTest, CopiesShareDrawsAndWhatIsUnseenCostsNothing) {
    const SceneObject& box = Add("ModelRenderer", R"("model": {}, "castsShadow": false)").GetObject();
    // 199 copies and the box itself make the 200 that count. The two made after them lie outside
    // the 10 units in view and on the layer the camera leaves out.
    for (int i = 1; i < 200; ++i) Instantiate(box);
    Instantiate(box, {40, 0, 0}, kIdentity);
    Instantiate(box).SetLayer(9);

    _painter.Shoot();
    EXPECT_EQ(_painter.Stats().drawCalls, 2);
    EXPECT_EQ(_painter.Stats().triangles, 200 * 12);
}

TEST_F(PainterTest, AModelThatGrowsOrIsReplacedIsDrawnAnew) {
    auto& renderer = SceneObject::Create("Tiles").AddComponent<ModelRenderer>();
    for (const Color color : {kRed, kGreen, kBlue}) {
        // Letting the old model go first allows the new one to land at the same address, so a
        // painter that knew models by address alone would show the last colour.
        renderer.SetModel({});
        renderer.SetModel(std::make_shared<Model>());
        for (const float x : {-4.0f, 4.0f}) {
            // The second box is added after the model has been drawn once, so what was kept of it
            // has to grow. Glow 1 shows the colour without any light in the scene.
            renderer.GetModel()->Add({.position = {x, 0, 0}, .color = color, .glow = 1});
            EXPECT_THAT(GroundAt(x, 0), Shows(color));
        }
    }
}

TEST_F(PainterTest, AnOutlineRimsAModelWhileItRuns) {
    SceneObject& object = Build(R"({"components": {"Outline": {"color": "#FF0000", "width": 2},
        "ModelRenderer": {"model": {"size": [6, 0.1, 6], "glow": 1}}}})");
    EXPECT_THAT(GroundAt(0, 0), Shows(kWhite));
    // The box ends at x 3, so this spot is on the rim and black without it.
    EXPECT_THAT(GroundAt(3.5f, 0), Shows(kRed));
    // Outline is listed first in the JSON above, which makes it component 0.
    object.Components()[0]->SetEnabled(false);
    EXPECT_THAT(GroundAt(3.5f, 0), Shows(kBlack));
}

TEST_F(PainterTest, ATrailFollowsItsObjectAndFades) {
    if (kUnderLeakCheck) {
        GTEST_SKIP() << "the leak check cannot walk the driver's thread storage here";
    }
    SceneObject& runner = Add("TrailRenderer", R"("width": 3, "seconds": 2)").GetObject();
    // A frame has to run after each step, as the trail is laid while the object moves. It ends up
    // at x 7, well past the spot checked.
    for (int step = 0; step < 8; ++step) {
        runner.SetPosition(kRight * static_cast<float>(step));
        RunFrames();
    }
    EXPECT_GT(GroundAt(4, 0).r, 0.9f);
    RunSeconds(2);
    EXPECT_THAT(GroundAt(4, 0), Shows(kBlack));
}

TEST_F(PainterTest, ASpriteRendererShowsASpriteInItsColour) {
    // The two colours multiply: yellow (1, 1, 0) times (0, 1, 1) leaves green. The sprite reaches
    // 4 units sideways and 2 up, so (3, 1) is on it and (1, 3) is not.
    Add("SpriteRenderer", R"("size": [8, 4], "sprite": {"color": "#FFFF00"})").SetColor(Color{0, 1, 1});
    EXPECT_THAT(GroundAt(3, 1), Shows(kGreen));
    EXPECT_THAT(GroundAt(1, 3), Shows(kBlack));
}

TEST_F(PainterTest, ACameraDrawsItsOwnLayersIntoTheInterface) {
    Provide("portrait", R"({"width": 32, "height": 32})");
    // The main camera leaves layer 9 out, so the green box can reach the screen only through the
    // portrait. It stands above the middle of its camera's view and fills only the upper part of
    // the picture.
    Build(R"({"layer": 9, "children": [
        {"components": {"Camera": {"layers": [9], "target": "portrait"}}},
        {"position": [0, 2, 5], "components": {"ModelRenderer": {"model": {"size": [9, 3, 1], "color": "#00FF00", "glow": 1}}}}]})");
    SceneObject& canvas =
        Build(R"({"components": {"RectTransform": {}, "Canvas": {}, "RawImage": {"texture": "portrait"}}})");
    // Larger than the view, this sprite shows red wherever the interface lets the world through.
    Add("SpriteRenderer", R"("size": 30, "materials": [{"color": "#FF0000"}])");
    RunFrames();

    EXPECT_THAT(GroundAt(0, 6), Shows(kGreen));
    EXPECT_THAT(GroundAt(0, -6), Shows(kRed));

    // While nothing shows its picture, the camera costs nothing; shown again, it is drawn in that very frame.
    canvas.SetActive(false);
    EXPECT_THAT(GroundAt(0, 6), Shows(kRed));
    EXPECT_EQ(_painter.Stats().drawCalls, 1) << "the sprite alone";
    canvas.SetActive(true);
    EXPECT_THAT(GroundAt(0, 6), Shows(kGreen));
}

TEST_F(PainterTest, TheSampleSceneIsDrawnAtAnySizeAndSaved) {
    Scenes::Get().LoadNow("render/scene");
    RunSeconds(0.5f);
    // Extreme sizes, down to a single pixel and a strip 2 pixels high, must still give a picture
    // of the width asked for.
    for (const auto& [width, height] : {std::pair(1, 1), {300, 2}, {54, 96}}) {
        Screen::SetSize(width, height);
        EXPECT_EQ(_painter.Shoot().Width(), width);
    }
    // It leaves its pictures in the temporary folder, to be looked at.
    for (const auto& [width, height] : {std::pair(540, 960), {768, 1024}, {1280, 720}}) {
        Screen::SetSize(width, height);
        _painter.Shoot().SavePng(fmt::format("{}sample_scene_{}x{}.png", testing::TempDir(), width, height));
    }
    const test::TemporaryFolder folder;
    _painter.Shoot().SavePng(folder.Path() / "frame.png");
    EXPECT_GT(std::filesystem::file_size(folder.Path() / "frame.png"), 2000u);
    // Saving does not create folders: a missing one is an error, not a picture silently lost.
    EXPECT_THROW(_painter.Shoot().SavePng(folder.Path() / "absent" / "frame.png"), Error);
}

}  // namespace
