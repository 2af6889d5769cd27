/*
 * Runs coroutines that belong to an Actor and reads from its log when and in which order they went
 * on. Frames are stepped by hand, so each wait ends at a known frame. A task runs at once up to
 * its first real wait, and goes on without anyone holding its handle. It ends silently with its
 * owner, its scope or the engine, and an error goes to whoever awaits it or else to the log.
 */
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Actor : Object {
    std::string log;

    Task<> Mark(char mark, Wait wait) {
        co_await wait;
        log += mark;
    }
    // The body never uses the scope: being passed as a parameter is enough for its end to stop the
    // task.
    Task<> MarkWithin(Scope&, char mark) {
        co_await NextFrame();
        log += mark;
    }
    Task<> MarkAfter(char mark, Task<> task) {
        co_await task;
        log += mark;
    }
    Task<int> Sum(Completion<int> first) {
        const int value = co_await first;
        co_return value + 1;
    }
    Task<> Break(int frames) {
        co_await Frames(frames);
        Fail("broken");
    }
    Task<> Catch(int frames) {
        try {
            co_await Break(frames);
        } catch (const Error&) {
            log += 'c';
        }
    }
    Task<> CountFrameEnds() {
        for (;;) {
            co_await EndOfFrame();
            log += std::to_string(Time::Frame());
        }
    }
};

class TaskTest : public test::EngineTest {
protected:
    Actor _actor;
};

TEST_F(TaskTest, WaitersResumeInStartOrderAndOnlyOneFormGoesOnAtOnce) {
    _actor.Mark('e', EndOfFrame());
    _actor.Mark('a', NextFrame());
    _actor.Mark('p', PollUntil([] { return true; }));
    _actor.Mark('b', Delay(0));
    _actor.Mark('w', WaitUntil([] { return true; }));
    _actor.MarkAfter('0', WhenAll({}));
    // What is already fulfilled goes on within the call, so w and 0 are there before a frame has
    // run. PollUntil waits for the frame even though its condition holds, and e comes last
    // although it was started first.
    EXPECT_EQ(_actor.log, "w0");
    RunFrames();
    EXPECT_EQ(_actor.log, "w0apbe");
}

TEST_F(TaskTest, EndOfFrameFromThereIsTheNextFrames) {
    _actor.CountFrameEnds();
    RunFrames(3);
    EXPECT_EQ(_actor.log, "123");
}

TEST_F(TaskTest, DelayFollowsTheTimeScale) {
    std::vector<Task<>> both;
    both.push_back(_actor.Mark('s', Delay(0.25f)));
    both.push_back(_actor.Mark('u', UnscaledDelay(0.25f)));
    _actor.MarkAfter('!', WhenAll(std::move(both)));
    Time::SetScale(0.5f);
    // Seven frames are 0.4375 s unscaled but only 0.21875 s at half speed; the eighth brings the
    // scaled time to exactly 0.25.
    RunFrames(7, 0.0625f);
    EXPECT_EQ(_actor.log, "u");
    RunFrames(1, 0.0625f);
    EXPECT_EQ(_actor.log, "us!");
}

TEST_F(TaskTest, ACompletionResumesItsWaiterInsideTheCall) {
    const Completion<int> answer;
    const Task<int> sum = _actor.Sum(answer);
    EXPECT_TRUE(sum.IsRunning());
    answer.Complete(41);
    // A second Complete changes nothing: the sum is 41 + 1.
    answer.Complete(0);
    EXPECT_EQ(sum.Result(), 42);
}

TEST_F(TaskTest, EndsSilentlyWithItsOwnerItsScopeOrWhatItAwaits) {
    auto other = std::make_unique<Actor>();
    Scope scope;
    const Task<> waiter = _actor.MarkAfter('a', other->Mark('x', NextFrame()));
    _actor.MarkWithin(scope, 's');
    _actor.Mark('c', NextFrame()).Cancel();
    // Ends the task that waiter awaits, and waiter with it, though its own actor lives on.
    other.reset();
    scope.End();
    // A scope that has ended can be used again, so this task runs to its end.
    _actor.MarkWithin(scope, 'n');
    RunFrames(2);
    EXPECT_EQ(_actor.log, "n");
    EXPECT_FALSE(waiter.IsRunning());
}

TEST_F(TaskTest, AnErrorGoesToTheWaiterOrElseToTheLogOnce) {
    const test::ExpectedErrors errors;
    _actor.Catch(0);
    _actor.Catch(1);
    _actor.Break(0);
    Task<> kept;
    // Holding a task is not awaiting it, so its error still goes to the log.
    kept = _actor.Break(1);
    RunFrames(2);
    EXPECT_EQ(_actor.log, "cc");
    EXPECT_THAT(errors.Messages(), ElementsAre("Actor: broken", "Actor: broken"));
}

TEST_F(TaskTest, ShutdownDropsPendingTasks) {
    const Task<> task = _actor.Mark('a', NextFrame());
    // Replaces the engine by a new one, which must not resume the old one's tasks.
    _engine.emplace(DefaultSettings());
    RunFrames();
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(_actor.log, "");
}

}  // namespace
}  // namespace engine
