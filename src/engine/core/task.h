#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/task_state.h"

namespace engine {

/// A coroutine that runs at once up to its first wait, and ends silently with its owner.
///
/// The owner is the Object whose member function it is, or else its first parameter; a leading `Scope&` parameter
/// of a member function takes the object's place. Anything else, a lambda included, does not compile.
/// Dropping the handle leaves the task running. An exception goes to whoever awaits the task, or else to the log.
/// Awaiting a cancelled task cancels the waiter.
template <class T = void>
class Task {
public:
    /// No task; it counts as done.
    Task() = default;
    explicit Task(std::shared_ptr<detail::ResultState<T>> state) : _state(std::move(state)) {}
    Task(Task&&) noexcept = default;
    ~Task() { ReportUnseenError(); }

    /// A handle is assigned to be kept, not awaited, so an error that is there already is logged now.
    Task& operator=(Task&& other) noexcept {
        _state.swap(other._state);
        ReportUnseenError();
        return *this;
    }

    bool IsDone() const { return !_state || _state->IsDone(); }
    bool IsRunning() const { return _state && _state->IsPending(); }

    void Cancel() {
        if (_state) _state->Cancel();
    }

    /// Throws what ended the task, if anything did.
    T Result() const {
        if (!IsDone()) Fail("The task has not finished");
        if (_state) _state->RethrowError();
        if constexpr (!std::is_void_v<T>) {
            if (!_state) Fail("There is no task to give a result");
            return *_state->value;
        }
    }

    class Awaiter {
    public:
        explicit Awaiter(const Task& task) : _awaited(task._state) {}

        bool await_ready() const { return !_awaited._state; }
        template <class Promise>
        bool await_suspend(std::coroutine_handle<Promise> waiter) const {
            return waiter.promise().State().Await(*_awaited._state);
        }
        T await_resume() const { return _awaited.Result(); }

    private:
        Task _awaited;
    };
    Awaiter operator co_await() const { return Awaiter(*this); }

private:
    void ReportUnseenError() {
        if (_state) _state->ReportUnseenError();
    }

    std::shared_ptr<detail::ResultState<T>> _state;
};

/// Something to await that is finished by a call. Its waiters resume inside that call. Copies share the outcome.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->IsDone(); }

    /// Only the first call counts.
    template <class... Value>
    void Complete(Value&&... value) const {
        const auto state = _state;  // A waiter may destroy this.
        if (!state->IsPending()) return;
        if constexpr (!std::is_void_v<T>) state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
    }

    auto operator co_await() const { return typename Task<T>::Awaiter(GetTask()); }

private:
    std::shared_ptr<detail::ResultState<T>> _state = std::make_shared<detail::ResultState<T>>();
};

namespace detail {

template <class T>
class PromiseBase {
public:
    TaskState& State() { return *_state; }

    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() { _state->SetError(std::current_exception()); }

    auto final_suspend() const noexcept {
        struct Finisher : std::suspend_always {
            TaskState* state;
            // NOLINTNEXTLINE(bugprone-exception-escape): a final awaiter must be noexcept; failing here is fatal.
            void await_suspend(std::coroutine_handle<>) const noexcept { state->shared_from_this()->Finish(); }
        };
        return Finisher{{}, _state.get()};
    }

protected:
    std::shared_ptr<ResultState<T>> _state = std::make_shared<ResultState<T>>();
};

template <class T>
struct ReturningPromise : PromiseBase<T> {
    void return_value(T value) { this->_state->value.emplace(std::move(value)); }
};
template <>
struct ReturningPromise<void> : PromiseBase<void> {
    void return_void() {}
};

template <class T>
class Promise : public ReturningPromise<T> {
public:
    template <class Self, class... Parameters>
    explicit Promise(Self& self, Parameters&... parameters) {
        Start(OwnerAmong(self, parameters...), typeid(self));
    }

    Task<T> get_return_object() { return Task<T>(this->_state); }

private:
    static const Object& OwnerAmong(const Object& self, const auto&...) { return self; }
    static const Object& OwnerAmong(const auto&, Scope& scope, const auto&...) { return scope; }

    void Start(const Object& owner, const std::type_info& name) {
        this->_state->Start(std::coroutine_handle<Promise>::from_promise(*this), owner.GetLifetime(), name);
    }
};

template <class Parameter>
constexpr bool kOutlivesTheCall = !std::is_reference_v<Parameter> || std::is_same_v<Parameter, Scope&>;

}  // namespace detail
}  // namespace engine

template <class T, class Owner, class... Parameters>
struct std::coroutine_traits<engine::Task<T>, Owner, Parameters...> {
    static_assert((engine::detail::kOutlivesTheCall<Parameters> && ...), "A task takes its arguments by value");
    using promise_type = engine::detail::Promise<T>;
};
