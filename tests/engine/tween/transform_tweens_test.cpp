/*
 * Moves, turns and scales one scene object through tweens, then compares its pose at chosen times.
 * Several tweens may drive the same object together, so the tests check that each changes just its
 * own share and leaves the others' work, and the caller's, in place. Tweens without an explicit
 * ease are three quarters done at half time.
 */
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_fixture.h"
#include "support/near.h"

namespace engine {
namespace {

class TransformTweenTest : public TweenFixture {
protected:
    SceneObject& _object = SceneObject::Create("Moved");
};

TEST_F(TransformTweenTest, TweensOfSingleAxesCoexist) {
    _object.SetRotation(FromEuler(0, 350, 0));
    Tween::Move(_object, Tween::X, 4, 1);
    Tween::Move(_object, Tween::Y, 8, 1);
    Tween::Rotate(_object, Tween::Y, 30, 1);
    Tween::Rotate(_object, Tween::Z, -40, 1);
    Run(0.5f);
    EXPECT_THAT(_object.Position(), IsNear({3, 6, 0}));
    // The turn takes the short way from 350 to 30 degrees, 40 in all, and three quarters of it
    // ends at 20.
    EXPECT_THAT(_object.Rotation(), IsTurnedLike(FromEuler(0, 20, -30)));
}

TEST_F(TransformTweenTest, APitchMayPassTheVertical) {
    Tween::LocalRotate(_object, Tween::X, 150, 1);
    Run(1);
    // Past 90 degrees a pitch has a second Euler form, here (30, 180, 180), so an angle read back
    // from the rotation each frame could not be relied on.
    EXPECT_THAT(_object.Rotation(), IsTurnedLike(FromEuler(150, 0, 0)));
}

TEST_F(TransformTweenTest, APathCopiesItsPointsAndKeepsAnEvenSpeed) {
    std::vector<Vec3> waypoints{{1, 0, 0}, {1, 0, 0}, {1, 3, 0}};
    Tween::Path(_object, waypoints, 1).Ease(Ease::Linear);
    waypoints.assign(3, kZero);
    Run(0.5f);
    // The path from the origin is 1 + 0 + 3 = 4 long. Half of it is 1 along X and 1 up; the
    // repeated point adds no length and must not cause a division by zero.
    EXPECT_THAT(_object.Position(), IsNear({1, 1, 0}));
    Run(0.5f);
    EXPECT_EQ(_object.Position(), Vec3(1, 3, 0));
}

TEST_F(TransformTweenTest, AJumpHopsOverAStraightMove) {
    Tween::Jump(_object, {8, 4, 0.1f}, 5, 2, 1).Ease(Ease::Linear);
    Run(0.25f);
    // A quarter of the way is the top of the first of two hops: 1 from the straight line plus the
    // height of 5.
    EXPECT_THAT(_object.Position(), IsNear({2, 6, 0.025f}));
    Run(0.25f);
    EXPECT_THAT(_object.Position(), IsNear({4, 2, 0.05f}));
    Run(0.5f);
    EXPECT_EQ(_object.Position(), Vec3(8, 4, 0.1f));
}

TEST_F(TransformTweenTest, APunchSwingsByItsElasticityAndReturns) {
    Tween::PunchScale(_object, {kOne * 0.3f, 1, 3, 0.5f}).Ease(Ease::Linear);
    // The expected swings fit a strength that falls by thirds, with the backward one halved: +0.3,
    // then -0.2 × 0.5 = -0.1, then +0.1, then rest.
    for (const float scale : {1.3f, 0.9f, 1.1f, 1.0f}) {
        Run(0.25f);
        EXPECT_THAT(_object.LocalScale(), IsNear(Vec3(scale)));
    }
}

TEST_F(TransformTweenTest, OverlappingPunchesAndShakesLeaveNoDrift) {
    for (int frame = 0; frame < 8; ++frame) {
        Tween::PunchScale(_object, {kOne, 1});
        Tween::ShakeRotation(_object, {kOne * 20.0f, 1});
        Tween::ShakePosition(_object, {kOne, 1});
        Run(kFrame);
    }
    Run(1);
    // Punches begun in mid-swing would drift if they restored the scale they had found at their
    // start.
    EXPECT_EQ(_object.LocalScale(), kOne);
    EXPECT_THAT(_object.Rotation(), IsTurnedLike(kIdentity));
    EXPECT_THAT(_object.Position(), IsNear(kZero));
}

TEST_F(TransformTweenTest, AShakeKeepsToItsStrengthAndTravelsWithItsObject) {
    Tween::ShakePosition(_object, {.strength = kUp, .duration = 1});
    float farthest = 0;
    for (int frame = 0; frame < 16; ++frame) {
        _object.SetPosition(_object.Position() + kRight);
        Run(kFrame);
        farthest = std::max(farthest, std::abs(_object.Position().y));
    }
    EXPECT_GT(farthest, 0.3f);
    EXPECT_LE(farthest, 1);
    EXPECT_THAT(_object.Position(), IsNear({16, 0, 0}));
}

}  // namespace
}  // namespace engine
