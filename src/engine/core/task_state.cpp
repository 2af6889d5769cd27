/*
 * Moves a task between running, waiting, done and cancelled. Await links a waiter to the state it
 * waits for; Finish then resumes such waiters, while Cancel cancels them in turn. The death of an
 * owner triggers no call here: it is noticed when the lifetime is tested at a wait, a resume or
 * the scheduler's sweep.
 */
#include "engine/core/task_state.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/core/task_scheduler.h"

namespace engine::detail {

void TaskState::Start(std::coroutine_handle<> coroutine, Lifetime owner, const std::type_info& name) {
    _status = Status::Running;
    _coroutine = coroutine;
    _owner = owner;
    _name = &name;
}

bool TaskState::IsPending() const {
    // A state without a coroutine, as in a Completion, has no owner to test.
    return _status != Status::Done && _status != Status::Cancelled && (!_coroutine || _owner.IsAlive());
}

bool TaskState::PassWait() {
    if (_owner.IsAlive()) return false;
    Suspend();
    return true;
}

void TaskState::Suspend() {
    if (!_hasWaited) TaskScheduler::Get().Adopt(shared_from_this());
    _hasWaited = true;
    _status = Status::Waiting;
}

bool TaskState::Await(TaskState& other) {
    if (other.IsDone()) return PassWait();
    Suspend();
    if (other._status == Status::Cancelled) {
        // With its owner emptied the waiter is no longer pending, so the scheduler's sweep will
        // cancel it.
        _owner = {};
    } else {
        other._waiters.push_back(shared_from_this());
    }
    return true;
}

void TaskState::Resume() {
    if (_status != Status::Waiting) return;
    if (!_owner.IsAlive()) return Cancel();
    _status = Status::Running;
    _coroutine.resume();
}

void TaskState::Finish() {
    // Destroying the frame also drops the promise's share of this state; the final awaiter holds
    // another one during the call.
    if (_coroutine) std::exchange(_coroutine, {}).destroy();
    // Set before the waiters resume, because they ask for the result at once.
    _status = Status::Done;
    for (const auto& waiter : std::exchange(_waiters, {})) waiter->Resume();
    // A task that has never waited is still inside its call; its caller may yet await it.
    if (_hasWaited) ReportUnseenError();
}

void TaskState::Cancel() {
    _owner = {};  // A running coroutine stops at its next wait.
    if (_status != Status::Waiting) return;
    // Destroying the frame may drop the last other share of this state.
    const auto self = shared_from_this();
    _status = Status::Cancelled;
    if (_coroutine) std::exchange(_coroutine, {}).destroy();
    for (const auto& waiter : std::exchange(_waiters, {})) waiter->Cancel();
}

void TaskState::RethrowError() {
    _errorSeen = true;
    if (_error) std::rethrow_exception(_error);
}

void TaskState::ReportUnseenError() {
    if (_error && !std::exchange(_errorSeen, true)) ReportException(*_name, _error);
}

}  // namespace engine::detail
