/*
 * Queries the navigation mesh directly for nearest points and paths, and once through an agent
 * that climbs a ramp. Geometry counts when it hangs below the level object that carries the
 * surface, so most tests parent what they build to it. Doors are obstacles that cut the mesh, and
 * the path queries after a change to one run without a frame in between.
 */
#include "engine/navigation/navigation_test.h"

namespace engine {
namespace {

using NavMeshTest = test::NavigationTest;
using enum PathStatus;
using testing::ElementsAre;
using testing::Optional;

TEST_F(NavMeshTest, TheNearestPointIsOnTheFloorAndNeitherInNorOnAWall) {
    Wall(10, 10, 12, 12);
    EXPECT_THAT(Navigation::NearestPoint({-3, 2, 4}, 10), Optional(IsNear(Vec3(-3, 0, 4))));
    // The wall begins at x = 4, and the mesh keeps a margin from it, which is also why a reach of
    // 4 from x = 8 finds nothing.
    EXPECT_THAT(Navigation::NearestPoint({8, 6, 10}, 10), Optional(IsWithin(0.5f, Vec3(2.8f, 0, 10))));
    EXPECT_FALSE(Navigation::NearestPoint({8, 0, 10}, 4));
    EXPECT_FALSE(Navigation::NearestPoint({500, 0, 0}, 10));
    EXPECT_FALSE(Navigation::NearestPoint(Vec3(NAN), 10));
}

TEST_F(NavMeshTest, OnlyStaticSolidsAreBakedAndAlsoThoseBuiltAfterAnEarlyQuery) {
    const auto isFree = [](float x) { return Navigation::NearestPoint({x, 0, 0}, 0.1f).has_value(); };
    // This query comes before the other objects exist, so the answers below show that the mesh
    // takes in what is built later.
    EXPECT_TRUE(isFree(20));
    Wall(20, 0, 2, 2);
    Put({10, 1, 0}, R"("SphereCollider": {"radius": 2})", kWallLayer).SetParent(_level);
    Put({0, 1, 0}, R"("BoxCollider": {"isTrigger": true})").SetParent(_level);
    Put({-10, 1, 0}, R"("BoxCollider": {}, "Rigidbody": {"isKinematic": true})").SetParent(_level);
    Block({-20, 1, 0}, kOne);  // Of no scene.
    RunFrames();
    EXPECT_THAT((std::vector{isFree(20), isFree(10), isFree(0), isFree(-10), isFree(-20)}),
                ElementsAre(false, false, true, true, true));

    _level.Destroy();
    RunFrames();
    EXPECT_FALSE(isFree(0));
}

TEST_F(NavMeshTest, APathIsCompleteOnlyWhileTheDoorIsOpen) {
    SceneObject& door = WallWithDoor();
    const Vec3 from{0, 0, -32};  // Off the mesh.
    const Vec3 to{0, 0, 10};
    NavPath path = Navigation::FindPath(from, to);
    EXPECT_EQ(path.status, Partial);
    EXPECT_THAT(path.corners.back(), IsWithin(0.5f, Vec3(0, 0, -1.3f)));

    door.SetActive(false);
    path = Navigation::FindPath(from, to);
    EXPECT_EQ(path.status, Complete);
    EXPECT_THAT(path.corners, testing::Contains(IsWithin(2.5f, Vec3(18, 0, 0))));
    EXPECT_THAT(path.corners.back(), IsNear(to));

    door.SetActive(true);
    EXPECT_EQ(Navigation::StatusOfPath(from, to), Partial);
    // Still active but moved away, the door no longer blocks the gap.
    door.SetPosition({-20, 3, 20});
    EXPECT_EQ(Navigation::StatusOfPath(from, to), Complete);
    EXPECT_EQ(Navigation::StatusOfPath(from, {0, 0, 1e6f}), Partial);
    // A start 2 beyond the floor's edge is still matched to the mesh; one 10 beyond it is not.
    EXPECT_EQ(Navigation::StatusOfPath({0, 0, -40}, to), None);
}

TEST_F(NavMeshTest, ARampLeadsUpToAPlatform) {
    Block({0, 1.5f, 15}, {10, 3, 10}).SetParent(_level);
    // The box hangs behind and below its pivot, so the pivot is the top edge of the ramp. Tilted
    // by 20 degrees, its 12 units drop about 4.1, enough to reach the floor 3 below.
    SceneObject& ramp = Put({0, 3, 10}, R"("BoxCollider": {"size": [6, 1, 12], "center": [0, -0.5, -6]})");
    ramp.SetRotation(FromEuler(-20, 0, 0));
    ramp.SetParent(_level);
    NavMeshAgent& agent = Agent({10, 0, 15});
    agent.SetDestination({0, 3, 15});
    RunSeconds(8);
    EXPECT_THAT(PositionOf(agent), IsWithin(0.1f, Vec3(0, 3, 15)));
}

}  // namespace
}  // namespace engine
