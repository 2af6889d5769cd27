/*
 * Covers single tweens on the fixture's sliders: when the start value is read, how delays, time
 * scale and yoyo shape the value, and what ends a tween. Completions are counted through callbacks
 * owned by `_owner`, so the count tells a tween that finished from one that was stopped or lost
 * its target. Tweens not made by `Slide` use the default ease, which is three quarters done at
 * half time.
 */
#include "engine/core/time.h"
#include "engine/tween/tween_fixture.h"
#include "support/expected_errors.h"

namespace engine {
namespace {

using TweenTest = TweenFixture;

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEndsAndLandsExactly) {
    Counted(Slide(_a, 0.1f, 1).Delay(0.5f));
    Run(0.25f);
    _a.value = 8.1f;
    EXPECT_TRUE(Tween::IsTweening(_a));
    Run(0.75f);
    // The slide starts from the 8.1 written during the delay; halfway to 0.1 that is 4.1.
    EXPECT_FLOAT_EQ(_a.value, 4.1f);
    Run(2);
    EXPECT_EQ(_a.value, 0.1f);
    EXPECT_EQ(_completions, 1);
    EXPECT_FALSE(Tween::IsTweening(_a));
}

TEST_F(TweenTest, AGivenStartIsWrittenAtOnceOrAfterTheDelay) {
    Tween::Value(_a, 8, 1).From(4).Delay(1);
    Tween::Value(_b, 8, 1).FromAfterDelay(4).Delay(1);
    EXPECT_EQ(_a.value, 4);
    Run(0.5f);
    EXPECT_EQ(_b.value, 0);
    Run(1);
    // Half a second after the delay the default ease has covered three quarters of the way: 4 +
    // 0.75 × 4 = 7.
    EXPECT_EQ(_a.value, 7);
    EXPECT_EQ(_b.value, 7);
}

TEST_F(TweenTest, OnlyUnscaledAndInstantTweensGoOnWhileTimeStands) {
    Time::SetScale(0);
    Slide(_a, 1, 1);
    Slide(_b, 1, 1).Unscaled();
    Counted(Tween::Float(_owner, 0, 1, 0, [](float value) { EXPECT_EQ(value, 1); }));
    Run(kFrame);
    EXPECT_EQ(_a.value, 0);
    EXPECT_EQ(_b.value, kFrame);
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, YoyoCountsLegs) {
    Counted(Slide(_a, 4, 1).Yoyo(2));
    Counted(Slide(_b, 4, 1).Yoyo(-1));
    Run(1.25f);
    EXPECT_EQ(_a.value, 3);
    Run(3.25f);
    EXPECT_EQ(_a.value, 0);
    // 4.5 s are four full legs and half of the fifth, which runs forwards again, so the value is
    // 2.
    EXPECT_EQ(_b.value, 2);
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, StopLeavesTheValueAndCompleteCallsBackAtOnce) {
    const Tween stopped = Counted(Slide(_a, 4, 1));
    Counted(Slide(_b, 4, 1).Delay(9));
    Run(0.5f);
    Tween::StopAll(_a);
    Tween::CompleteAll(_b);
    // The handle's tween has already been stopped, so completing it neither moves the value nor
    // counts.
    stopped.Complete();
    EXPECT_EQ(_b.value, 4);
    EXPECT_EQ(_completions, 1);
    Run(10);
    EXPECT_EQ(_a.value, 2);
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, EndsWithItsTargetAndItsCallbackWithItsOwner) {
    auto doomed = std::make_unique<Slider>();
    const Tween orphan = Counted(Slide(*doomed, 1, 1));
    doomed.reset();
    EXPECT_FALSE(orphan.IsAlive());
    Run(1);

    Counted(Slide(_a, 1, 1));
    _owner.End();
    Run(1);
    // The end of its owner silences the callback, but the tween belongs to its target and still
    // finishes.
    EXPECT_EQ(_a.value, 1);
    EXPECT_EQ(_completions, 0);
}

TEST_F(TweenTest, OnlyThoseThatAskedStopOnRelease) {
    Slide(_a, 1, 1).StopOnRelease(_b);
    Slide(_b, 1, 1);
    // `_b` is both the object released and the target of the second tween; its own tween goes on
    // because it did not ask to stop.
    Tween::NotifyReleased(_b);
    Run(1);
    EXPECT_EQ(_a.value, 0);
    EXPECT_EQ(_b.value, 1);
}

TEST_F(TweenTest, CallbacksMayStartStopAndCompleteTweens) {
    Slide(_a, 1, kFrame).OnComplete(_owner, [&] {
        EXPECT_FALSE(Tween::IsTweening(_a));
        Tween::StopAll(_b);
        // Adds many tweens while the frame is still under way. They must not run in this frame, so
        // `_a` is still 1 below.
        for (int i = 0; i < 100; ++i) Slide(_a, 0, 1);
    });
    Slide(_b, 1, 1);
    Run(kFrame);
    EXPECT_EQ(_a.value, 1);
    EXPECT_EQ(_b.value, 0);

    // Completes the tween from inside its own update, which must still count as one completion.
    Counted(Slide(_b, 5, 1)).OnUpdate(_owner, [&] { Tween::CompleteAll(_b); });
    Run(kFrame);
    EXPECT_EQ(_b.value, 5);
    EXPECT_EQ(_completions, 1);
}

TEST_F(TweenTest, AnErrorEndsOnlyItsOwnTween) {
    test::ExpectedErrors errors;
    Counted(Tween::Float(_owner, 0, 1, 1, [](float) { Fail("Broken"); }));
    Slide(_a, 1, 1);
    Run(1);
    // Were the tween kept after its first error, the 16 frames would report it again and again.
    EXPECT_EQ(errors.Messages().size(), 1u);
    EXPECT_EQ(_a.value, 1);
    EXPECT_EQ(_completions, 0);
}

TEST_F(TweenTest, AlphaKeepsTheRestOfAColourThatAnotherTweenDrives) {
    struct Tinted : Object {
        Color color = kBlack;
        Color GetColor() const { return color; }
        void SetColor(Color to) { color = to; }
    } tinted;
    Tween::Color(tinted, kRed, 1);
    Tween::Alpha(Ref(tinted), 0, 1);
    Run(1);
    EXPECT_EQ(tinted.color, WithAlpha(kRed, 0));
}

}  // namespace
}  // namespace engine
