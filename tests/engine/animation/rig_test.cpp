/*
 * Checks that the constraints of a Rig turn a small figure's joints as asked: Spine aims the
 * muzzle at a target, and Arm bends so that its hand reaches a grip. The grip hangs below the
 * muzzle, so the arm has to be solved after the aim.
 */
#include "engine/animation/rig.h"

#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

class RigTest : public test::EngineTest {
protected:
    SceneObject& Joint(std::string_view name) const { return *_figure.FindDescendant(name); }

    // The root is turned and scaled, so mixing up local and world values would show in the
    // results.
    SceneObject& _figure = Build(R"({"rotation": [0, 30, 0], "scale": 1.5, "components": {"Rig": {}}, "children": {
        "Target": {},
        "Spine": {"position": [0, 2, 0],
          "components": {"RotationConstraint": {"weight": 0, "offset": [0, 40, 0]},
                         "AimConstraint": {"target": "#Target", "aimer": "Muzzle"}},
          "children": {
            "Muzzle": {"position": [0.6, 0.8, 1], "rotation": [5, -10, 0], "children": {"Grip": {"position": [-0.6, 0, -0.3]}}},
            "Arm": {"position": [-0.6, 1, 0],
              "components": {"TwoBoneConstraint": {"middle": "Elbow", "tip": "#Hand", "target": "#Grip"}},
              "children": {"Elbow": {"position": [0, -0.7, 0], "children": {"Hand": {"position": [0, -0.6, 0]}}}}}}}}})");
};

TEST_F(RigTest, TheMuzzleRayMeetsTheTargetAndTheOtherHandKeepsItsGrip) {
    for (const Vec3& target : {Vec3(3, 1, 20), Vec3(-6, 1, 4), Vec3(0, 9, -8)}) {
        Joint("Target").SetPosition(target);
        RunFrames();
        EXPECT_THAT(Joint("Muzzle").Forward(), IsNear(Normalized(target - Joint("Muzzle").Position())));
        EXPECT_THAT(Joint("Hand").Position(), IsNear(Joint("Grip").Position()));
    }
}

TEST_F(RigTest, APartWeightDoesNotPileUpAndSwitchingOffRestoresThePose) {
    Joint("Spine").Require<AimConstraint>().SetWeight(0);
    Joint("Spine").Require<RotationConstraint>().SetWeight(1);
    _figure.Require<Rig>().SetWeight(0.5f);
    RunFrames(10);
    // 0.5 of the rig times 1 of the constraint times 40 degrees gives 20. Ten frames must end
    // there too, so no frame may build on the last one's result.
    EXPECT_THAT(Joint("Spine").LocalRotation(), IsTurnedLike(FromEuler(0, 20, 0)));

    _figure.Require<Rig>().SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Joint("Spine").LocalRotation(), kIdentity);
    EXPECT_EQ(Joint("Elbow").LocalRotation(), kIdentity);
}

TEST_F(RigTest, TargetsAtTheJointOutOfReachOrGoneAreHarmless) {
    // At no distance there is no direction to aim in, and Spine must keep its rotation.
    Joint("Target").SetPosition(Joint("Spine").Position());
    Joint("Grip").SetPosition(Joint("Arm").Position());
    RunFrames();
    EXPECT_THAT(Joint("Spine").LocalRotation(), IsTurnedLike(kIdentity));

    Joint("Target").Destroy();
    Joint("Grip").SetPosition(Joint("Arm").Position() + kUp * 50.0f);
    RunFrames(2);
    // The two halves of the arm measure (0.7 + 0.6) * 1.5 = 1.95, so the hand stops there,
    // stretched straight up towards a grip 50 away.
    EXPECT_THAT(Joint("Hand").Position() - Joint("Arm").Position(), IsWithin(0.01f, kUp * 1.95f));
}

}  // namespace
}  // namespace engine
