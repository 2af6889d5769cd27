/*
 * Checks a camera's projections against numbers worked out by hand, against one another and
 * against the frustum planes, then which camera the stage gives the screen. Cameras are built from
 * JSON. In the first test the screen size, set before anything is projected, decides the aspect.
 */
#include "engine/render/camera.h"

#include "engine/device/screen.h"
#include "engine/render/stage.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace {

using namespace engine;
using CameraTest = test::EngineTest;

TEST_F(CameraTest, ADisabledCameraProjectsPointsInFrontAndBehind) {
    Screen::SetSize(100, 200);
    const Camera& camera = Build(R"({"position": [0, 0, -10], "scale": 3,
        "components": {"Camera": {"fieldOfView": 90, "enabled": false}}})")
                               .Require<Camera>();

    // At depth 10 a 90 degree view reaches 10 units up and, on a screen half as wide as it is
    // high, 5 sideways, so (5, 10) is the top right corner. The object's scale of 3 must not
    // count.
    EXPECT_THAT(camera.WorldToViewportPoint({5, 10, 0}), IsNear(Vec3(1, 1, 10)));
    EXPECT_THAT(camera.WorldToScreenPoint({-2.5f, 0, 0}), IsNear(Vec3(25, 100, 10)));
    // Dividing by the negative depth mirrors the point: 5 / (-10 * 0.5) is -1, which is 0 in the
    // viewport.
    EXPECT_THAT(camera.WorldToViewportPoint({5, 10, -20}), IsNear(Vec3(0, 0, -10)));
    // This point has depth 0, where a plain division would give infinity.
    EXPECT_TRUE(IsFinite(camera.WorldToScreenPoint({1, 1, -10})));
}

TEST_F(CameraTest, PointsRaysMatricesAndPlanesAgree) {
    const Camera& camera =
        Build(R"({"position": [3, 20, -9], "rotation": [60, 25, 5], "components": {"Camera": {}}})").Require<Camera>();
    const Vec3 point(6, 1, 4), screen = camera.WorldToScreenPoint(point);

    EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(point));
    const Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), IsNear(point));
    const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
    EXPECT_THAT(Vec2(clip) / clip.w * 0.5f + 0.5f, IsNear(Vec2(camera.WorldToViewportPoint(point))));

    // Points on the left, right, bottom, top and near planes; the loop relies on FrustumPlanes
    // keeping that order.
    const Vec3 onPlanes[] = {{0, 0.5f, 9}, {1, 0.5f, 9}, {0.5f, 0, 9}, {0.5f, 1, 9}, {0, 0, camera.NearClip()}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(camera.FrustumPlanes()[i].DistanceTo(camera.ViewportToWorldPoint(onPlanes[i])), 0, 1e-3f) << i;
    }
}

TEST_F(CameraTest, TheScreenShowsTheHighestRunningCameraWithoutATarget) {
    SceneObject& high = Build(R"({"components": {"Camera": {"priority": 1}}})");
    SceneObject& low = Build(R"({"components": {"Camera": {}}})");
    // The highest priority of the three, but its target keeps it off the screen.
    Build(R"({"components": {"Camera": {"priority": 2, "target": {}}}})");
    EXPECT_EQ(Stage::Get().ScreenCamera(), high.GetComponent<Camera>());

    high.SetActive(false);
    EXPECT_EQ(Stage::Get().ScreenCamera(), low.GetComponent<Camera>());

    low.Destroy();
    RunFrames();
    EXPECT_FALSE(Stage::Get().ScreenCamera());
}

}  // namespace
