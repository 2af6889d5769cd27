/*
 * Holds the queues that connect waiting coroutines to the frame loop. A task is adopted at its
 * first suspension and scheduled for a wait on a phase; the two resume calls then drive it.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/module.h"
#include "engine/core/wait.h"

namespace engine {

/// Keeps the waiting tasks and resumes them at their places in the frame.
class TaskScheduler : public Module<TaskScheduler>, public Object {
public:
    ~TaskScheduler() override { CancelAll(); }

    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();
    void CancelAll();

    // Shares ownership, so a suspended task survives the loss of its handles.
    void Adopt(std::shared_ptr<detail::TaskState> task) { _tasks.push_back(std::move(task)); }
    void Schedule(Wait::Phase phase, std::shared_ptr<detail::TaskState> task, std::function<bool()> isOver);

private:
    struct Waiter {
        std::shared_ptr<detail::TaskState> task;
        // When empty, the wait is over as soon as firstFrame is reached.
        std::function<bool()> isOver;
        int firstFrame;
    };

    static void Resume(std::vector<Waiter>& waiters);
    static bool IsDue(const Waiter& waiter);
    void ForgetEndedTasks();

    std::vector<std::shared_ptr<detail::TaskState>> _tasks;
    std::vector<Waiter> _afterUpdate;
    std::vector<Waiter> _atEndOfFrame;
};

}  // namespace engine
