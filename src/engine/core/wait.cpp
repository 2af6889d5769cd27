/*
 * Builds the waits that tasks use and hands them to the scheduler. Begin either lets the coroutine
 * go on or suspends it and queues its condition; the timed waits are conditions polled once a
 * frame.
 */
#include "engine/core/wait.h"

#include "engine/core/task_scheduler.h"
#include "engine/core/time.h"

namespace engine {
namespace {

Wait CountDown(float seconds, float (*frameTime)()) {
    // Subtracts before it compares: 0.05 seconds at 0.02 a frame end on the third poll.
    return PollUntil([=]() mutable { return !((seconds -= frameTime()) > 0); });
}

// The unnamed first parameter is the task's owner. An error in one task ends the loop before the
// later ones are awaited.
Task<> AwaitEach(const Object&, std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) co_await task;
}

}  // namespace

Wait::Wait(Phase phase, Start start, std::function<bool()> isOver)
    : _phase(phase), _start(start), _isOver(std::move(isOver)) {}

bool Wait::Begin(detail::TaskState& task) {
    // A condition is not asked once its task has ended, as what it refers to may be gone.
    if (!task.IsPending() || (_start == Start::AtOnce && _isOver())) return task.PassWait();
    task.Suspend();
    TaskScheduler::Get().Schedule(_phase, task.shared_from_this(), std::move(_isOver));
    return true;
}

Wait NextFrame() { return {Wait::Phase::AfterUpdate, Wait::Start::NextTime, nullptr}; }

Wait Frames(int count) {
    return WaitUntil([last = Time::Frame() + count] { return Time::Frame() >= last; });
}

Wait EndOfFrame() { return {Wait::Phase::EndOfFrame, Wait::Start::NextTime, nullptr}; }

Wait Delay(float seconds) { return CountDown(seconds, Time::Delta); }

Wait UnscaledDelay(float seconds) { return CountDown(seconds, Time::UnscaledDelta); }

Task<> WhenAll(std::vector<Task<>> tasks) { return AwaitEach(TaskScheduler::Get(), std::move(tasks)); }

}  // namespace engine
