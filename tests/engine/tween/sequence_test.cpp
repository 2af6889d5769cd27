/*
 * Plays sequences of linear slides on two sliders and compares the values at chosen times, which
 * the fixture's frame length makes exact. Members get their place on the timeline when they are
 * appended or joined, and the sequence then drives them, so stopping, completing or restarting it
 * acts on them all.
 */
#include "engine/tween/tween_fixture.h"

namespace engine {
namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, AppendsAfterEverythingAndJoinsTheLastAppended) {
    Counted(Tween::Sequence(_owner)
                .AppendInterval(1)
                .Append(Slide(_a, 4, 1).Delay(0.5f))
                .Join(Slide(_b, 4, 1).Delay(1))
                .Append(Slide(_a, 0, 1)));
    // After the 1 s interval, `_a` waits 0.5 s and moves from 1.5 to 2.5 s; `_b`, joined at 1 s,
    // moves from 2 to 3 s. The last slide starts at 3 s, when both are done.
    const float expected[][2] = {{0, 0}, {0, 0}, {0, 0}, {2, 0}, {4, 2}, {4, 4}, {2, 4}, {0, 4}};
    for (const auto& [a, b] : expected) {
        // Holds even after `_b` arrives at 3 s: a member counts as tweening until its whole
        // sequence ends.
        EXPECT_TRUE(Tween::IsTweening(_b));
        Run(0.5f);
        EXPECT_EQ(_a.value, a);
        EXPECT_EQ(_b.value, b);
    }
    EXPECT_EQ(_completions, 1);
    EXPECT_FALSE(Tween::IsTweening(_b));
}

TEST_F(SequenceTest, AnEmptyOneCompletes) {
    Counted(Tween::Sequence(_owner));
    Run(kFrame);
    EXPECT_EQ(_completions, 1);
}

TEST_F(SequenceTest, CompleteRunsEveryMemberWithItsCallback) {
    Counted(Tween::Sequence(_owner).Append(Counted(Slide(_a, 4, 1))).Append(Slide(_a, 2, 0.1f))).Complete();
    EXPECT_EQ(_a.value, 2);
    EXPECT_EQ(_completions, 2);
}

TEST_F(SequenceTest, TakesItsMembersWithItButOutlivesThem) {
    Counted(Tween::Sequence(_owner).Append(Slide(_a, 4, 1)).Append(Slide(_b, 4, 1)));
    Tween::StopAll(_a);
    Run(1.5f);
    _owner.End();
    EXPECT_FALSE(Tween::IsTweening(_b));
    Run(1);
    EXPECT_EQ(_a.value, 0);
    // The stopped slide of `_a` still takes up its second, so `_b` has had half a second, 2 of 4,
    // when the owner ends.
    EXPECT_EQ(_b.value, 2);
}

TEST_F(SequenceTest, LoopsWithItsDelayOncePlayed) {
    const Tween loop = Tween::Sequence(_owner).Append(Slide(_a, 4, 1)).Loop().Delay(1).Pause();
    Run(5);
    EXPECT_EQ(_a.value, 0);
    loop.Play();
    Run(2.5f);
    // The delay is part of the loop: 1 s of delay, 1 s of slide, then half of the next delay,
    // during which the value rests at 4.
    EXPECT_EQ(_a.value, 4);
    Run(0.75f);
    EXPECT_EQ(_a.value, 1);
}

TEST_F(SequenceTest, RestartsFromItsCompletionOrLaterWhenKept) {
    Tween pulse = Tween::Sequence(_owner).Append(Slide(_a, 4, 1));
    pulse.OnComplete(_owner, [&] { pulse.Restart(); });
    const Tween kept = Counted(Tween::Sequence(_owner).Append(Slide(_b, 4, 1))).Keep();
    Run(1.25f);
    EXPECT_EQ(_a.value, 1);
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_FALSE(Tween::IsTweening(_b));

    kept.Restart();
    Run(1);
    EXPECT_EQ(_completions, 2);
}

TEST_F(SequenceTest, AMemberMayStopItsSequence) {
    const TweenSequence sequence = Tween::Sequence(_owner);
    // The second slide takes no time, so it would set `_b` to 4 at once if the sequence went on
    // past the stop.
    sequence.Append(Slide(_a, 4, 1).OnComplete(_owner, [&] { sequence.Stop(); })).Append(Slide(_b, 4, 0));
    Counted(sequence);
    Run(2);
    EXPECT_EQ(_b.value, 0);
    EXPECT_EQ(_completions, 0);
}

TEST_F(SequenceTest, RefusesWhatCouldNeverEnd) {
    const TweenSequence inner = Tween::Sequence(_owner);
    const TweenSequence outer = Tween::Sequence(_owner).Append(inner);
    EXPECT_THROW(inner.Append(outer), Error);
    EXPECT_THROW(outer.Append(inner), Error);
    EXPECT_THROW(outer.Append(Slide(_a, 1, 1).Yoyo(-1)), Error);
}

}  // namespace
}  // namespace engine
