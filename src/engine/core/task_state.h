#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"

namespace engine::detail {

/// What a task's handles, its coroutine and its waiters share. A Completion has one without a coroutine.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    void Start(std::coroutine_handle<> coroutine, Lifetime owner, const std::type_info& name);

    bool IsDone() const { return _status == Status::Done; }
    /// Neither done nor cancelled, and its owner lives.
    bool IsPending() const;

    /// Called as the coroutine reaches a wait that is already over. Returns whether it must stop all the same.
    bool PassWait();
    void Suspend();
    /// Returns whether the coroutine must stop for `other`.
    bool Await(TaskState& other);
    void Resume();

    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void Finish();
    void Cancel();

    void RethrowError();
    /// Logs the error that ended the task, unless somebody has been given it.
    void ReportUnseenError();

    const std::type_info& Name() const { return *_name; }

private:
    enum class Status { Running, Waiting, Done, Cancelled };

    Status _status = Status::Waiting;
    std::coroutine_handle<> _coroutine;
    Lifetime _owner;
    const std::type_info* _name = &typeid(void);
    bool _hasWaited = false;
    bool _errorSeen = false;
    std::exception_ptr _error;
    std::vector<std::shared_ptr<TaskState>> _waiters;
};

template <class T>
struct ResultState : TaskState {
    std::optional<T> value;
};
template <>
struct ResultState<void> : TaskState {};

}  // namespace engine::detail
