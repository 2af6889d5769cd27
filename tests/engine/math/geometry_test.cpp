/*
 * Pins down the conventions of the vector, rotation, bounds, rectangle and plane helpers with
 * hand-computed cases. Axes are left-handed, Euler angles are in degrees, and turning one vector
 * towards another takes radians. The tests share no state, so each can be read alone. Exact
 * comparisons stand where a result must land on a value, tolerant matchers where rounding is
 * expected.
 */
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/math/plane.h"
#include "engine/math/rect.h"
#include "support/near.h"

namespace engine {
namespace {

TEST(Vector, TinyVectorsHaveNoDirection) {
    EXPECT_EQ(Normalized(kUp * 0.00001f), kZero);
    // The cut-off for having a direction lies between lengths 0.00001 and 0.00002.
    EXPECT_THAT(Normalized(kUp * 0.00002f), IsNear(kUp));
    EXPECT_EQ(Angle(kZero, kUp), 0);
    EXPECT_EQ(RotateTowards(kUp, kZero, 1), kUp);
}

TEST(Vector, SlerpSurvivesZeroParallelAndOppositeVectors) {
    // Length is blended apart from direction: 1 and 3 give 2 halfway.
    EXPECT_THAT(Slerp(kRight, kForward * 3.0f, 0.5f), IsNear(Normalized(kRight + kForward) * 2.0f));
    EXPECT_THAT(Slerp(kZero, kUp, 0.5f), IsNear(kUp * 0.5f));
    EXPECT_THAT(Slerp(kUp, kUp * 3.0f, 0.5f), IsNear(kUp * 2.0f));
    // Opposite vectors leave the plane of the turn open, so just the length and the right angle to
    // both ends are checked.
    const Vec3 halfway = Slerp(kUp, kDown, 0.5f);
    EXPECT_NEAR(Length(halfway), 1, 1e-5f);
    EXPECT_NEAR(halfway.y, 0, 1e-5f);
}

TEST(Vector, TowardsLandsExactlyAndKeepsTheLength) {
    EXPECT_EQ(MoveTowards(kOne * 0.1f, kOne * 0.7f, 5), kOne * 0.7f);
    EXPECT_THAT(MoveTowards(kZero, kUp * 4.0f, 1), IsNear(kUp));
    EXPECT_THAT(RotateTowards(kForward * 2.0f, kRight * 9.0f, 3), IsNear(kRight * 2.0f));
    EXPECT_THAT(RotateTowards(kForward * 2.0f, kBack, kPi / 2), IsNear(kRight * 2.0f));
}

TEST(Rotation, EulerAnglesAreLeftHandedAndApplyZThenXThenY) {
    EXPECT_THAT(FromEuler(0, 90, 0) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler(90, 0, 0) * kForward, IsNear(kDown));
    EXPECT_THAT(FromEuler(0, 0, 90) * kRight, IsNear(kUp));
    // Z takes right to up, X takes up to forward, and Y takes forward back to right.
    EXPECT_THAT(FromEuler(90, 90, 90) * kRight, IsNear(kRight));
    EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90, 1e-3f);
}

TEST(Rotation, EulerAnglesReadBackInOneTurn) {
    EXPECT_THAT(ToEuler(FromEuler(-20, 400, -90)), IsNear({340, 40, 270}));
    EXPECT_THAT(ToEuler(FromEuler(35, 200, 0)), IsNear({35, 200, 0}));
    // At a pitch of 90 or -90 yaw and roll turn about one axis, and 130 has a second spelling, so
    // rotations are compared instead of angles.
    for (const float pitch : {90.0f, -90.0f, 89.9f, 130.0f}) {
        const Quat rotation = FromEuler(pitch, 30, 70);
        EXPECT_THAT(FromEuler(ToEuler(rotation)), IsTurnedLike(rotation)) << pitch;
    }
}

TEST(Rotation, LooksInEveryDirection) {
    for (const Vec3& direction : {kUp, kDown, kBack, Vec3{1, 2, -3}}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(Normalized(direction)));
        EXPECT_NEAR((LookRotation(direction) * kRight).y, 0, 1e-5f);
    }
    EXPECT_EQ(LookRotation(kZero), kIdentity);
}

TEST(Rotation, BlendsTheShorterWay) {
    // From 350 to 30 is 40 degrees through zero: half of it ends at 10, a quarter at 0.
    const Quat from = FromEuler(0, 350, 0), to = FromEuler(0, 30, 0);
    EXPECT_THAT(Lerp(from, to, 0.5f), IsTurnedLike(FromEuler(0, 10, 0)));
    EXPECT_THAT(Slerp(from, to, 0.25f), IsTurnedLike(kIdentity));
    EXPECT_THAT(Slerp(from, to, 7), IsTurnedLike(to));
    EXPECT_THAT(RotateTowards(from, to, 15), IsTurnedLike(FromEuler(0, 5, 0)));
}

TEST(Bounds, FollowATransform) {
    // Scaling gives centre (2, 0, 0) and extents (2, 2, 3); the quarter turn moves the centre to z
    // = -2 and swaps the x and z extents.
    const Bounds moved = Bounds{kRight, {1, 2, 3}}.Transformed(Compose(kUp, FromEuler(0, 90, 0), {2, 1, 1}));
    EXPECT_THAT(moved.center, IsNear({0, 1, -2}));
    EXPECT_THAT(moved.extents, IsNear({3, 2, 2}));
}

TEST(Rect, NeighboursShareNoPoint) {
    const Rect left{0, 0, 1, 1}, right{1, 0, 1, 1};
    EXPECT_FALSE(left.Overlaps(right));
    EXPECT_NE(left.Contains({1, 0}), right.Contains({1, 0}));
}

TEST(Plane, FrustumPlanesFaceInwardsInOrderAndTouchingIsInside) {
    const Frustum planes = FrustumPlanes(glm::ortho(-2.0f, 2.0f, -1.0f, 1.0f, 1.0f, 9.0f));
    const Vec3 normals[] = {kRight, kLeft, kUp, kDown, kForward, kBack};
    for (std::size_t i = 0; i < planes.size(); ++i) EXPECT_THAT(planes[i].normal, IsNear(normals[i]));
    // The extents are half sizes, so this box begins at x = 2, right on the side plane.
    EXPECT_TRUE(Intersects(planes, {{3, 0, 5}, kOne}));
    EXPECT_FALSE(Intersects(planes, {{3.01f, 0, 5}, kOne}));
}

TEST(Plane, IsHitOnlyAheadOfARay) {
    const Plane floor = Plane::Through(kDown, kUp);
    // The distance is 2 although the direction has length 5, so it is measured in world units.
    EXPECT_EQ(floor.Raycast({kUp, kDown * 5.0f}), 2.0f);
    EXPECT_FALSE(floor.Raycast({kUp, kUp}));
    EXPECT_FALSE(floor.Raycast({kUp, kRight}));
}

}  // namespace
}  // namespace engine
