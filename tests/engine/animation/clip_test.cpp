/*
 * Plays clips through ClipPlayer and TimelinePlayer on a test figure, steps time by chosen frames
 * and checks the joints, fields and events that result. Position and rotation keys add to a
 * joint's rest pose, so the expected values combine both. The timeline tests share a timeline of
 * two tracks, whose end is noted among the events that the figure hears.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/timeline_player.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_group.h"
#include "support/animation_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using ClipTest = test::AnimationTest;

TEST_F(ClipTest, KeysMoveJointsFromTheirRestPoseAndSetFields) {
    ClipPlayer& player = Figure<ClipPlayer>(R"({"clip": {"length": 1, "tracks": {
        "Leg": {"x": [0, 4], "y": {"0": 0, "1 InQuad": 4}, "size": [1, 3], "CanvasGroup.alpha": [1, 0],
                "Material.color": ["#000000", "#FF0000"]},
        "Spine/Arm": {"rotation": [[0, 0, 0], [0, 360, 0]], "active": {"0": true, "0.8": false}},
        "Tail?": {"roll": 5}}}})");
    RunFrames(5, 0.1f);
    // At 0.5 s x is halfway to 4, and InQuad has brought y to 4 * 0.25 = 1, on top of a rest of 2.
    EXPECT_THAT(Joint("Leg").LocalPosition(), IsNear(Vec3(2, 3, 0)));
    EXPECT_THAT(Joint("Leg").LocalScale(), IsNear(Vec3(4)));
    EXPECT_NEAR(Joint("Leg").Require<CanvasGroup>().Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(Joint("Leg").Require<Renderer>().GetColor().r, 0.5f, 1e-4f);
    // Half of the 360 degrees, added to a rest of 90.
    EXPECT_THAT(Joint("Arm").LocalRotation(), IsTurnedLike(FromEuler(0, 270, 0)));
    EXPECT_TRUE(Joint("Arm").IsActive());

    RunFrames(6, 0.1f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(Joint("Arm").IsActive());
    EXPECT_EQ(Joint("Leg").LocalPosition(), Vec3(4, 6, 0));

    player.Play();
    RunFrames(1, 0);
    // A frame of no length shows the first keys: y is back at its rest of 2, not at the 6 where
    // the last run ended.
    EXPECT_EQ(Joint("Leg").LocalPosition(), Vec3(0, 2, 0));
}

TEST_F(ClipTest, HeldKeysAddUpWithTheMovingKeysAroundThem) {
    Figure<ClipPlayer>(R"({"clip": {"length": 1, "tracks": {
        "Spine": {"z": 3, "x": [0, 4], "y": 1}, "Arm": {"x": 1, "y": 2, "active": false}}}})");
    RunFrames(5, 0.1f);
    // One value is held for the whole clip, so y and z stay put while x moves, and all three meet
    // in one position.
    EXPECT_THAT(Joint("Spine").LocalPosition(), IsNear(Vec3(2, 1, 3)));
    EXPECT_EQ(Joint("Arm").LocalPosition(), Vec3(1, 2, 0));
    EXPECT_FALSE(Joint("Arm").IsActive());
}

TEST_F(ClipTest, ALoopLeadsBackToItsFirstKeyAndMayIgnoreTheTimeScale) {
    Time::SetScale(0);
    ClipPlayer& player = Figure<ClipPlayer>(
        R"({"unscaled": true, "clip": {"length": 1, "loop": true, "tracks": {"Spine": {"x": [0, 5]}}}})");
    // In a loop the last key leads back to the first, so x reaches 5 at 0.5 s and falls to 0 by 1
    // s. After 1.9 s the clip is at 0.9 s, where x is 5 * 0.1 / 0.5 = 1; the frames after Stop
    // must not move it.
    RunFrames(19, 0.1f);
    player.Stop();
    RunFrames(3, 0.1f);
    EXPECT_THAT(Joint("Spine").LocalPosition(), IsNear(Vec3(1, 0, 0)));
}

TEST_F(ClipTest, EventsComeInOrderAtAnyFrameRate) {
    for (const int rate : {10, 30, 240}) {
        Figure<ClipPlayer>(R"({"clip": {"length": 0.07, "loop": true,
            "events": [[0.07, "End"], [0, "Send", "Open"], [0.03, "Stop", "Shut"]]}})");
        // 0.3 s hold four rounds of 0.07 s and 0.02 s of a fifth, which is enough for Send but not
        // for Stop at 0.03 s. At 10 frames a second one frame spans more than a round. End is
        // listed first and still comes last in its round.
        RunFrames(rate * 3 / 10, 1.0f / rate);
        std::string expected;
        for (int round = 0; round < 4; ++round) expected += "SendOpen StopShut End ";
        EXPECT_EQ(Heard(), expected + "SendOpen ") << rate;
    }
}

TEST_F(ClipTest, AnObjectThatAnEventSwitchesOffHearsNoMore) {
    Figure<ClipPlayer>(R"({"clip": {"events": [[0.01, "Hide"], [0.02, "Late"]]}})");
    // Both events fall into the first frame, and Late must still be dropped.
    RunFrames(2, 0.1f);
    EXPECT_EQ(Heard(), "Hide ");
}

TEST_F(ClipTest, FaultsAreRefusedAtLoadWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("tracks": {"Wing": {"x": 1}})", "there is no joint 'Wing'"},
        {R"("tracks": {"Leg": {"spin": 1}})", "cannot key 'spin'"},
        {R"("tracks": {"Arm": {"CanvasGroup.alpha": 1}})", "has no number, vector or colour"},
        {R"("tracks": {"Leg": {"x": [0, 1]}})", "need the clip's 'length'"},
        {R"("tracks": {"Leg": {"x": {"1 Wobbly": 1}}})", "is not a time"},
        {R"("length": 1, "events": [[2, "Send"]])", "has something at 2 s"},
    };
    for (const auto& [fields, fault] : cases) {
        // The key comes from the fields, so each case loads a clip of its own.
        const std::string key = fmt::format("clips/{}", Crc32(fields));
        Provide(key, fmt::format("\n{{{}}}", fields));
        EXPECT_THAT(test::ThrownBy([&] { Figure<ClipPlayer>(fmt::format(R"({{"clip": "{}"}})", key)); }),
                    AllOf(HasSubstr(key + ".json:2"), HasSubstr(fault)));
    }
}

class TimelineTest : public test::AnimationTest {
protected:
    TimelineTest() {
        // The second track starts at 1 s, so its events come at 1 s and 1.5 s, and the timeline
        // ends with Last.
        _timeline = Figure<TimelinePlayer>(R"({"tracks": [
            {"target": "Spine", "clip": {"length": 1, "tracks": {".": {"z": [-10, 0]}}}},
            {"start": 1, "clip": {"tracks": {"Leg": {"active": false}}, "events": [[0, "Half"], [0.5, "Last"]]}}]})");
        _timeline->Stopped.Subscribe(*_figure, [](TimelinePlayer& player) {
            // A timeline that still counts as playing when it reports its end would be heard as a
            // question mark.
            player.GetObject().Require<test::Listener>().heard += player.IsPlaying() ? "? " : "Stopped ";
        });
    }

    Ref<TimelinePlayer> _timeline;
};

TEST_F(TimelineTest, ItPlaysAtOnceEndsByItselfAndPlaysAgain) {
    for (const float frameTime : {kFrame, 0.09f}) {
        _timeline->Play();
        EXPECT_TRUE(_timeline->IsPlaying());
        // No frame has run yet: Play itself sets the first pose. In the second round it also has
        // to switch Leg back on, which the first left inactive.
        EXPECT_EQ(Joint("Spine").LocalPosition().z, -10);
        EXPECT_TRUE(Joint("Leg").IsActive());
        RunSeconds(1.3f, frameTime);
        EXPECT_EQ(Heard(), "Half ");
        RunSeconds(1, frameTime);
        EXPECT_EQ(Heard(), "Last Stopped ");
        EXPECT_EQ(Joint("Spine").LocalPosition().z, 0);
        EXPECT_FALSE(Joint("Leg").IsActive());
    }
}

TEST_F(TimelineTest, DeactivatingItReportsItsEndButDestroyingItDoesNot) {
    _timeline->Play();
    _figure->SetActive(false);
    EXPECT_EQ(Heard(), "Stopped ");

    _figure->SetActive(true);
    _timeline->Play();
    // Added just before Destroy, so that a report from here on fails the test.
    _timeline->Stopped.Subscribe(*_figure, [] { ADD_FAILURE(); });
    _figure->Destroy();
    RunFrames(2);
}

TEST_F(TimelineTest, ItCuesTheStatesOfAnimators) {
    Provide("actor", R"({"params": {"state": "Wave"}, "components": {
        "Animator": {"controller": {"states": {"Idle": {}, "Wave": {}}}},
        "TimelinePlayer": {"length": 1, "tracks": [{"start": 0.5, "state": "$state"}]}}})");
    SceneObject& actor = Build(R"({"extends": "actor"})");
    actor.Require<TimelinePlayer>().Play();
    RunSeconds(0.4f);
    EXPECT_EQ(actor.Require<Animator>().CurrentState(), "Idle");
    RunSeconds(0.2f);
    EXPECT_EQ(actor.Require<Animator>().CurrentState(), "Wave");
    EXPECT_THAT(test::ThrownBy([] { Build(R"({"extends": "actor", "with": {"state": "Bow"}})"); }),
                HasSubstr("actor.json:3: there is no state 'Bow'"));
}

}  // namespace
}  // namespace engine
