/*
 * Checks rays, overlaps and sphere sweeps against expected surfaces, distances and orders. Nearly
 * all queries run right after objects are placed or changed, without a frame in between, so they
 * must see the current scene. A ray leaves out colliders that hold its origin, while a sweep
 * reports them at distance 0. Buffers are supplied by the caller, and their size limits the number
 * of results.
 */
#include <array>

#include "engine/physics/physics_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QueryTest : public test::PhysicsTest {
protected:
    // Offers a buffer of the given room and cuts it to the number found, so the objects come back
    // in the order the query wrote them.
    static std::vector<SceneObject*> Overlapping(const Shape& shape, std::size_t room = 8) {
        std::vector<Ref<Collider>> found(room);
        found.resize(Physics::Overlap(shape, found, LayerMask::Everything()));
        std::vector<SceneObject*> objects;
        for (const Ref<Collider>& collider : found) objects.push_back(&collider->GetObject());
        return objects;
    }
};

TEST_F(QueryTest, RaysMeetEachShapeAtItsScaledAndTurnedSurface) {
    const struct {
        const char* collider;
        float distance;
    } cases[] = {
        {R"("BoxCollider": {"size": [3, 1, 1]})", 7},
        {R"("SphereCollider": {"radius": 1, "center": [1, 0, 0]})", 6},
        {R"("CapsuleCollider": {"radius": 1, "height": 4})", 8},
        {R"("CapsuleCollider": {"radius": 1, "height": 4, "axis": "X"})", 6},
    };
    for (const auto& [collider, distance] : cases) {
        SCOPED_TRACE(collider);
        SceneObject& object = Put({0, 0, 10}, collider);
        object.SetLocalScale(kOne * 2.0f);
        // The quarter turn makes local x point back at the ray. The box is then 3 * 2 = 6 long on
        // z and begins at 10 - 3 = 7; the sphere's centre moves to 8, and its radius of 2 brings
        // the surface to 6.
        object.SetRotation(FromEuler(0, 90, 0));
        // The direction has length 0.1, yet distances come out in world units.
        const auto hit = Physics::Raycast(kZero, kForward * 0.1f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->collider->GetObject(), &object);
        EXPECT_THAT(hit->point, IsNear(kForward * distance));
        EXPECT_THAT(hit->normal, IsNear(kBack));
        EXPECT_FALSE(Physics::Raycast(kZero, kForward, distance - 0.01f));
        object.SetActive(false);
    }
}

TEST_F(QueryTest, ARayDoesNotSlipThroughTheSeamOfTwoTiles) {
    Block({-5, -0.5f, 0}, {10, 1, 10});
    Block({5, -0.5f, 0}, {10, 1, 10});
    // The ray runs exactly along the shared edge at x = 0.
    const auto hit = Physics::Raycast({0, 3, 0}, kDown);
    ASSERT_TRUE(hit);
    EXPECT_THAT(hit->point, IsNear(kZero));
    EXPECT_THAT(hit->normal, IsNear(kUp));
}

TEST_F(QueryTest, ARayIgnoresWhatHoldsItsOriginAndBadInputHitsNothing) {
    Put({0, 0, 0.5f}, R"("SphereCollider": {"radius": 2})");
    Block({0, 0, 0.2f}, kOne);
    Block({0, 0, 9}, kOne);
    // Added after the farther block, so the order of creation cannot pass for nearness.
    Block({0, 0, 5}, kOne);
    EXPECT_NEAR(Physics::Raycast(kZero, kForward).value().distance, 4.5f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(kZero, kZero));
    EXPECT_FALSE(Physics::Raycast(kZero, Vec3(NAN)));
    EXPECT_FALSE(Physics::Raycast(Vec3(NAN), kForward));
    EXPECT_FALSE(Physics::Raycast(kZero, kForward, kInfinity, LayerMask()));
}

TEST_F(QueryTest, QueriesFollowPosesLayersAndSwitchesAtOnce) {
    SceneObject& parent = Build(R"({"children": {"Box": {"position": [0, 0, 5], "components": {"BoxCollider": {}}}}})");
    Collider& box = *parent.GetComponentInChildren<Collider>();
    const auto seen = [](int layer = 0) { return Physics::Raycast(kZero, kForward, 99, LayerMask::Of(layer)); };
    EXPECT_TRUE(seen());
    parent.SetPosition(kRight * 3.0f);
    EXPECT_FALSE(seen());

    box.SetEnabled(false);
    // Moved while disabled, the box must be found at its new place once enabled.
    parent.SetPosition(kZero);
    EXPECT_FALSE(seen());
    box.SetEnabled(true);
    EXPECT_TRUE(seen());

    box.GetObject().SetLayer(31);
    EXPECT_FALSE(seen());
    EXPECT_TRUE(seen(31));

    // The move is still fresh when the object is destroyed, and no trace of it may remain.
    parent.SetPosition(kForward);
    parent.Destroy();
    RunFrames();
    EXPECT_FALSE(seen(31));
}

TEST_F(QueryTest, TriggersAreFoundOnlyWhileTheSettingSaysSo) {
    Provide("physics", R"({"queriesHitTriggers": false})");
    Put({0, 0, 5}, R"("SphereCollider": {"isTrigger": true})");
    EXPECT_FALSE(Physics::Raycast(kZero, kForward));
    EXPECT_THAT(Overlapping(Shape::Sphere(kZero, 9)), IsEmpty());
    Physics::SetQueriesHitTriggers(true);
    EXPECT_TRUE(Physics::Raycast(kZero, kForward));
}

TEST_F(QueryTest, OverlapsTestTheShapesAndNotTheirBounds) {
    SceneObject& box = Block({3, 0, 3}, kOne);
    SceneObject& pole = Put({-3, 0, 3}, R"("CapsuleCollider": {"height": 10})");
    // The plank's half length is 5, so at 45 degrees it reaches about (3.5, 3.5) and its bounds
    // would cover both objects.
    const auto plank = [](float yaw) { return Shape::Box(kZero, {0.1f, 1, 5}, FromEuler(0, yaw, 0)); };
    EXPECT_THAT(Overlapping(plank(45)), ElementsAre(&box));
    EXPECT_THAT(Overlapping(plank(-45)), ElementsAre(&pole));
    EXPECT_THAT(Overlapping(Shape::Capsule({-9, 4, 9}, {9, 4, -9}, 0.1f)), ElementsAre(&pole));
    EXPECT_THAT(Overlapping(Shape::Capsule({9, 0, 9}, {-9, 0, -9}, 0.1f)), ElementsAre(&box));
    // The box's nearest edge is at (2.5, 2.5), about 3.54 away, between the two radii.
    EXPECT_THAT(Overlapping(Shape::Sphere(kZero, 3.5f)), IsEmpty());
    EXPECT_THAT(Overlapping(Shape::Sphere(kZero, 3.6f)), ElementsAre(&box));
}

TEST_F(QueryTest, AFullBufferGetsTheCollidersThatWokeFirst) {
    std::vector<SceneObject*> blocks;
    // Positions and layers are scrambled, so that creation order is the one thing the first five
    // share.
    for (int i = 0; i < 40; ++i) blocks.push_back(&Block({i * 7 % 10, 0, i % 4}, kOne, i % 3));
    blocks.resize(5);
    EXPECT_EQ(Overlapping(Shape::Sphere(kZero, 50), 5), blocks);
}

TEST_F(QueryTest, ASweptSphereReportsAllThatItTouchesNearestFirst) {
    Block({0, 0, 10}, {10, 10, 0.02f});
    Put({1, 0, 5}, R"("SphereCollider": {"radius": 0.75})");
    Block({0, 0, -0.5f}, kOne);
    Block({2, 0, 3}, kOne);
    std::array<RaycastHit, 4> hits;
    ASSERT_EQ(Physics::SphereCastAll(kZero, 0.5f, kForward, hits, 20, LayerMask::Everything()), 3);
    EXPECT_EQ(hits[0].distance, 0);
    // The radii add up to 1.25 and the centres pass 1 apart, so contact comes sqrt(1.25^2 - 1) =
    // 0.75 before z = 5.
    EXPECT_NEAR(hits[1].distance, 4.25f, 0.002f);
    EXPECT_THAT(hits[2].point, IsNear(Vec3(0, 0, 9.99f)));
    // Without a direction nothing is swept, and just the block touched at the start is left.
    EXPECT_EQ(Physics::SphereCastAll(kZero, 0.5f, kZero, hits, 20, LayerMask::Everything()), 1);
}

}  // namespace
}  // namespace engine
