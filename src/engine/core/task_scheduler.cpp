/*
 * Keeps suspended tasks in two queues, one per phase, and walks a queue once when its phase is
 * run. A waiter that is not yet due goes back into its slot, so the order of waiting is kept.
 * Tasks that have suspended are also held in _tasks until the end-of-frame sweep finds them ended.
 */
#include "engine/core/task_scheduler.h"

#include <utility>

#include "engine/core/time.h"

namespace engine {

void TaskScheduler::Schedule(Wait::Phase phase, std::shared_ptr<detail::TaskState> task, std::function<bool()> isOver) {
    if (phase == Wait::Phase::AfterUpdate) {
        // A wait begun in frame 7 is first looked at in frame 8, even if this frame's pass is
        // still to come.
        _afterUpdate.push_back({std::move(task), std::move(isOver), Time::Frame() + 1});
    } else {
        _atEndOfFrame.push_back({std::move(task), std::move(isOver), Time::Frame()});
    }
}

void TaskScheduler::ResumeAfterUpdate() { Resume(_afterUpdate); }

void TaskScheduler::ResumeAtEndOfFrame() {
    Resume(_atEndOfFrame);
    ForgetEndedTasks();
}

void TaskScheduler::Resume(std::vector<Waiter>& waiters) {
    // A resumed task may begin another wait, which grows the list and belongs to the next pass.
    // NOLINTNEXTLINE(modernize-loop-convert): the list grows while it runs, so an iterator would not hold.
    for (std::size_t i = 0, count = waiters.size(); i < count; ++i) {
        // Moved out before resuming, since the list may be reallocated meanwhile. The null task
        // left in the slot marks it for removal below.
        Waiter waiter = std::move(waiters[i]);
        if (IsDue(waiter)) {
            waiter.task->Resume();
        } else if (waiter.task->IsPending()) {
            waiters[i] = std::move(waiter);
        }
    }
    std::erase_if(waiters, [](const Waiter& waiter) { return !waiter.task; });
}

bool TaskScheduler::IsDue(const Waiter& waiter) {
    if (!waiter.task->IsPending() || Time::Frame() < waiter.firstFrame) return false;
    bool due = !waiter.isOver;
    if (!due && !Guarded(waiter.task->Name(), [&] { due = waiter.isOver(); })) waiter.task->Cancel();
    return due;
}

void TaskScheduler::ForgetEndedTasks() {
    for (std::size_t i = 0; i < _tasks.size(); ++i) {
        // A task whose owner has died is still suspended here, and Cancel destroys its coroutine.
        if (!_tasks[i]->IsPending()) std::exchange(_tasks[i], nullptr)->Cancel();
    }
    std::erase(_tasks, nullptr);
}

void TaskScheduler::CancelAll() {
    while (!_tasks.empty()) {
        // Cancelling runs destructors that may adopt further tasks, hence the outer loop.
        for (const auto& task : std::exchange(_tasks, {})) task->Cancel();
    }
    _afterUpdate.clear();
    _atEndOfFrame.clear();
}

}  // namespace engine
