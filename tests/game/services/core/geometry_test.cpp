/*
 * Tests the geometry helpers: random points around a pivot, the tablet check by screen size, and
 * rectangles compared in screen space rather than by their local numbers.
 */
#include "engine/device/screen.h"
#include "game/services/core/random_service.h"
#include "game/services/core/screen_geometry.h"
#include "support/engine_test.h"

namespace game {
namespace {

using GeometryTest = test::EngineTest;

TEST_F(GeometryTest, RandomPointsLieOnTheirCircle) {
    const Vec3 pivot(3, 2, -1);
    for (int draw = 0; draw < 50; ++draw) {
        const Vec3 anywhere = GetRandomPointOnRadius(pivot, 4);
        // The full circle is centred on the flattened pivot, the half circle on the pivot as
        // given.
        EXPECT_NEAR(Distance(anywhere, Flat(pivot)), 4, 1e-4f);
        const Vec3 ahead = GetRandomPointOnHalfRadius(pivot, 4, -kForward);
        EXPECT_NEAR(Distance(ahead, pivot), 4, 1e-4f);
        EXPECT_LE(ahead.z, pivot.z);
    }
}

TEST_F(GeometryTest, ATabletIsLargeAndSquarish) {
    Screen::SetSize(1536, 2048);
    EXPECT_TRUE(IsTablet());
    Screen::SetSize(1080, 1920);
    EXPECT_FALSE(IsTablet());
    // The same 4:3 shape as the first screen, but too small; 1080 by 1920 fails on its ratio of
    // about 1.78.
    Screen::SetSize(600, 800);
    EXPECT_FALSE(IsTablet());
}

TEST_F(GeometryTest, RectanglesAreComparedOnTheScreen) {
    SceneObject& canvas = Build(R"({"components": {"Canvas": {}}, "children": {"A": {}, "B": {"scale": 2}}})");
    RectTransform& from = RectTransform::Of(canvas.Child(0));
    RectTransform& to = RectTransform::Of(canvas.Child(1));
    from.SetOffsets({40, 300}, {-200, -100});
    // Different anchors and a scale of 2 keep the two local spaces apart, so a position has to be
    // converted, not copied.
    to.SetAnchors({0, 0}, {0, 0});
    to.SetSize({10, 10});
    const Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    RunFrames();

    to.SetAnchoredPosition(SwitchToRectTransform(from, to));

    EXPECT_LT(Distance(to.ScreenPosition(), from.ScreenRect().Center()), 0.01f);
    EXPECT_TRUE(IsPointInside(from, camera, {0, 0, 10}));
    EXPECT_FALSE(IsPointInside(from, camera, {3, 0, 10}));
}

}  // namespace
}  // namespace game
