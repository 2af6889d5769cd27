/*
 * Drives an Animator frame by frame on a test figure and checks the joints, states and events that
 * come out. The fixture provides one controller with a base layer and a masked Attack layer, which
 * the tests steer through parameters, triggers and layer weights. Heard() returns the events since
 * it was last asked, so a test that loops starts each round with an empty record.
 */
#include "engine/animation/animator.h"

#include "engine/scene/templates.h"
#include "support/animation_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class AnimatorTest : public test::AnimationTest {
protected:
    AnimatorTest() {
        // Leg lies outside the Attack layer's mask, so its 100 would show a leak through the mask.
        Provide("clips/swing", R"({"length": 1, "loop": true, "tracks": {"Arm": {"x": 8}, "Leg": {"x": 100}},
                                   "events": [[0.25, "Open"], [0.75, "Shut"]]})");
        // Kick and Land lead on by themselves, and their clips last until their last event: 0.15 s
        // and 0.13 s. Dead is final, so no trigger leads out of it.
        Provide("soldier", R"({
          "parameters": {"MoveSpeed": 0, "AttackSpeed": 1, "State": 0, "IsDown": false, "Kick": "trigger", "Death": "trigger"},
          "states": {
            "Move": {"blendBy": "MoveSpeed",
                     "clips": {"1": {"tracks": {"Leg": {"x": 10}, "Arm": {"x": 4}}}, "0": {}, "-1": {"tracks": {"Leg": {"x": -2}}}},
                     "on": [{"when": ["IsDown", "State > 1"], "to": "Down", "fade": 1}]},
            "Down": {"clip": {"tracks": {"Leg": {"y": -2}}}, "on": [{"when": "!IsDown", "to": "Move", "fade": 1}]},
            "Kick": {"clip": {"events": [[0.15, "Kick"]]}, "next": "Land"},
            "Land": {"clip": {"events": [[0, "Land"], [0.13, "Stand"]]}, "next": "Move"},
            "Dead": {"clip": {"tracks": {"Spine": {"pitch": 80}}}, "final": true}},
          "any": [{"when": "Death", "to": "Dead", "fade": 0}, {"when": "Kick", "to": "Kick"}],
          "layers": {"Attack": {"weight": 0, "mask": ["Spine"],
            "states": {"Swing": {"clip": "clips/swing", "speedBy": "AttackSpeed"}, "Limp": {}},
            "any": [{"when": "Death", "to": "Limp"}]}}})");
        _animator = Figure<Animator>(R"({"controller": "soldier"})");
    }

    Ref<Animator> _animator;
};

TEST_F(AnimatorTest, BlendsAndMaskedLayersMixByTheirWeights) {
    // MoveSpeed 0.5 lies halfway between the empty clip at 0 and the clip at 1, which gives Leg 5
    // and Arm 2; a speed of 3 is held at 1. With layer weight 0.5, Arm mixes 4 from Move and 8
    // from Swing into 6. A weight of 7 counts as 1, and NAN as 0.
    const struct {
        float speed, weight, leg, arm;
    } cases[] = {{0.5f, 0, 5, 2}, {-0.5f, 0, -1, 0}, {3, 0, 10, 4}, {1, 0.5f, 10, 6}, {0, 7, 0, 8}, {NAN, NAN, 0, 0}};
    for (const auto& [speed, weight, leg, arm] : cases) {
        _animator->SetFloat(SignedCrc32("MoveSpeed"), speed);
        _animator->SetLayerWeight(1, weight);
        RunFrames();
        EXPECT_NEAR(Joint("Leg").LocalPosition().x, leg, 1e-4f) << speed;
        EXPECT_NEAR(Joint("Arm").LocalPosition().x, arm, 1e-4f) << speed;
    }
}

TEST_F(AnimatorTest, AFadeThatIsInterruptedDoesNotJump) {
    _animator->SetBool("IsDown", true);
    RunFrames();
    EXPECT_EQ(_animator->CurrentState(), "Move");
    _animator->SetInteger("State", 2);
    RunFrames(5, 0.1f);
    // Leg rests at y 2 and Down lowers it by 2. After 0.5 s of the 1 s fade it is halfway, at 1;
    // turning back must start from there, not from either state's full pose.
    EXPECT_NEAR(Joint("Leg").LocalPosition().y, 1, 1e-4f);
    _animator->SetBool("IsDown", false);
    RunFrames(1, 0.001f);
    EXPECT_NEAR(Joint("Leg").LocalPosition().y, 1, 0.01f);
    RunSeconds(1.1f);
    EXPECT_EQ(Joint("Leg").LocalPosition().y, 2);

    Joint("Leg").SetLocalPosition(Vec3(5));
    RunFrames();
    EXPECT_EQ(Joint("Leg").LocalPosition().y, 5) << "nothing keys it now";
}

TEST_F(AnimatorTest, ExitTimesKeepEveryEventAndTheSameTimingAtAnyFrameRate) {
    for (const int rate : {10, 60, 250}) {
        _animator->SetTrigger("Kick");
        // Kick and Land take 0.15 + 0.13 = 0.28 s, just inside these 0.3 s. At 10 frames a second
        // the second frame runs past the end of Kick, and the time left over must count towards
        // Land.
        RunFrames(rate * 3 / 10, 1.0f / rate);
        EXPECT_EQ(Heard(), "Kick Land Stand ") << rate;
        EXPECT_EQ(_animator->CurrentState(), "Move");
    }
}

TEST_F(AnimatorTest, EventsFollowSpeedWeightAndTheEnabledFlag) {
    // Swing lasts 1 s, so one second at speed 2 plays two rounds. A weight of 0.1 still sends
    // events, a weight of 0 does not. The rows share one animator, so the loop goes on from where
    // the row before left it.
    const struct {
        float speed, weight;
        bool enabled;
        const char* heard;
    } cases[] = {{1, 1, true, "Open Shut "},
                 {2, 0.1f, true, "Open Shut Open Shut "},
                 {0, 1, true, ""},
                 {1, 0, true, ""},
                 {1, 1, false, ""}};
    for (const auto& [speed, weight, enabled, heard] : cases) {
        _animator->SetFloat("AttackSpeed", speed);
        _animator->SetLayerWeight(1, weight);
        _animator->SetEnabled(enabled);
        RunSeconds(1);
        EXPECT_EQ(Heard(), heard) << speed << ' ' << weight;
    }
}

/// Pulls a trigger in the late update, after this frame's animator step.
struct LateTrigger final : Component {
    void OnLateUpdate() override {
        if (std::exchange(pull, false)) GetObject().Require<Animator>().SetTrigger("Death");
    }

    bool pull = false;
};

TEST_F(AnimatorTest, AParameterSetInTheLateUpdateReachesTheNextStep) {
    LateTrigger& late = _figure->AddComponent<LateTrigger>();
    late.pull = true;
    RunFrames();
    EXPECT_EQ(_animator->CurrentState(), "Move");
    RunFrames();
    EXPECT_EQ(_animator->CurrentState(), "Dead");
}

TEST_F(AnimatorTest, ATriggerReachesEveryLayerAndAPooledFigureComesBackFresh) {
    _animator->SetTrigger("Death");
    RunFrames();
    _animator->SetTrigger("Kick");
    RunFrames();
    EXPECT_EQ(_animator->CurrentState(), "Dead");
    EXPECT_EQ(_animator->CurrentState(1), "Limp");
    // One Death moved both layers before it was used up.
    EXPECT_FALSE(_animator->GetBool("Death"));

    _animator->SetEnabled(false);
    _figure->SetActive(false);
    _figure->SetActive(true);
    _animator->SetEnabled(true);
    RunFrames();
    // Move rather than Kick: the trigger pulled while dead has not survived the switch.
    EXPECT_EQ(_animator->CurrentState(), "Move");
    EXPECT_THAT(Joint("Spine").LocalRotation(), IsTurnedLike(kIdentity));

    Animator& copy = Instantiate(*_figure).Require<Animator>();
    copy.SetTrigger("Death");
    RunFrames();
    EXPECT_EQ(copy.CurrentState(), "Dead");
    EXPECT_THAT(Joint("Spine").LocalRotation(), IsTurnedLike(kIdentity));
}

TEST_F(AnimatorTest, StatesPlayFromATimeAndUnknownNamesAreIgnored) {
    _animator->SetLayerWeight(1, 1);
    // Starting at 0.5 skips Open at 0.25 and reaches Shut at 0.75.
    _animator->Play("Swing", 1, 0.5f);
    _animator->Play("Nothing");
    _animator->SetTrigger("Nothing");
    _animator->SetLayerWeight(5, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(Heard(), "Shut ");
    EXPECT_EQ(_animator->ClipLength("swing"), 1);
    // An inline clip goes by its state's name, and its length comes from its last event.
    EXPECT_EQ(_animator->ClipLength("Kick"), 0.15f);
    EXPECT_EQ(_animator->ClipLength("Nothing"), 0);
}

TEST_F(AnimatorTest, AJointKeyedAgainTurnsFromTheRestThatItHasThen) {
    Provide("bow", R"({"states": {"Bow": {"clip": {"tracks": {"Spine": {"pitch": 0}}}}, "Stand": {}}})");
    Animator& animator = Figure<Animator>(R"({"controller": "bow"})");
    RunFrames();
    animator.Play("Stand");
    RunFrames(2);

    // Stand keys nothing, so the joint can take a new rest. Bow's pitch of 0 must add to that one,
    // not bring back the rest of its first run.
    Joint("Spine").SetLocalRotation(FromEuler(0, 30, 0));
    animator.Play("Bow");
    RunFrames();
    EXPECT_THAT(Joint("Spine").LocalRotation(), IsTurnedLike(FromEuler(0, 30, 0)));
}

TEST_F(AnimatorTest, FaultsAreRefusedAtLoadWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("states": {"A": {"next": "B"}})", "there is no state 'B'"},
        {R"("states": {"A": {"clip": "clips/none"}})", "clips/none"},
        {R"("states": {"A": {"speedBy": "Haste"}})", "there is no parameter 'Haste'"},
        {R"("states": {"A": {"on": [{"when": "State = 1", "to": "A"}]}})", "is not a test"},
        {R"("states": {"A": {}}, "mask": ["Wing"])", "there is no joint 'Wing'"},
    };
    for (const auto& [fields, fault] : cases) {
        const std::string key = fmt::format("animators/{}", Crc32(fields));
        Provide(key, fmt::format("{{\n{}}}", fields));
        EXPECT_THAT(test::ThrownBy([&] { Figure<Animator>(fmt::format(R"({{"controller": "{}"}})", key)); }),
                    AllOf(HasSubstr(key + ".json:2"), HasSubstr(fault)));
    }
}

}  // namespace
}  // namespace engine
