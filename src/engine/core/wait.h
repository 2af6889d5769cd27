#pragma once

#include <coroutine>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/core/task.h"

namespace engine {

/// What a task awaits to be resumed by the frame loop. Waiters resume in the order in which they began to wait.
class [[nodiscard]] Wait {
public:
    enum class Phase { AfterUpdate, EndOfFrame };
    enum class Start { AtOnce, NextTime };

    /// `isOver` is asked once a frame; without it the wait ends the first time that it could.
    Wait(Phase phase, Start start, std::function<bool()> isOver);

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) {
        return Begin(waiter.promise().State());
    }
    void await_resume() const {}

private:
    bool Begin(detail::TaskState& task);

    Phase _phase;
    Start _start;
    std::function<bool()> _isOver;
};

/// Never the same frame, wherever it is awaited from.
Wait NextFrame();
Wait Frames(int count);
/// After the late update; from there, the next frame's.
Wait EndOfFrame();
/// Scaled seconds, counted from the next frame on.
Wait Delay(float seconds);
Wait UnscaledDelay(float seconds);

/// g++ 12 destroys what a lambda holds twice when the lambda is written inside `co_await`.
/// Capture by reference: a task's locals live as long as its waits.
template <class F>
concept WaitCondition = std::is_trivially_destructible_v<F> && std::is_invocable_r_v<bool, F&>;

/// Goes on at once when the condition holds already.
template <WaitCondition Condition>
Wait WaitUntil(Condition condition) {
    return {Wait::Phase::AfterUpdate, Wait::Start::AtOnce, condition};
}

/// Takes at least a frame.
template <WaitCondition Condition>
Wait PollUntil(Condition condition) {
    return {Wait::Phase::AfterUpdate, Wait::Start::NextTime, condition};
}

/// Ends when all have ended; at once for none.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace engine
