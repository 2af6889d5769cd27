#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// All of a signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    /// Removes every subscription of the owner.
    void Unsubscribe(const Object& owner);

    bool HasListeners() const;

protected:
    /// The bytes of a pointer to a member function; all zero for any other listener.
    using Operation = std::array<std::byte, 2 * sizeof(void*)>;

    template <class Method>
    static Operation OperationOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(Operation));
        Operation operation{};
        std::memcpy(operation.data(), &method, sizeof(Method));
        return operation;
    }

    void Add(const Object& owner, Operation operation, std::function<void(const void*)> call);
    void RemoveLast(const Object& owner, Operation operation);
    void Dispatch(const void* arguments) const;

private:
    struct Listener;
    using Listeners = std::vector<std::shared_ptr<const Listener>>;

    Listeners& Edit();

    std::shared_ptr<Listeners> _listeners;  ///< Shared with running dispatches, and copied before a change then.
};

/// A typed, synchronous notification. Every subscription has an owner and ends with it.
///
/// Listeners are called in subscription order over a snapshot: one that is removed meanwhile is still called,
/// unless its owner is gone. A listener's exception reaches the raiser.
template <class... Args>
class Signal : public SignalBase {
public:
    /// The listener takes all of the arguments, or none.
    template <class Listener>
    requires std::invocable<Listener&, const Args&...> || std::invocable<Listener&>
    void Subscribe(const Object& owner, Listener listener) { Add(owner, {}, Erase(std::move(listener))); }

    template <std::derived_from<Object> Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner& owner, Method method) {
        Add(owner, OperationOf(method), Erase(std::bind_front(method, &owner)));
    }

    using SignalBase::Unsubscribe;

    /// Removes the last subscription of that operation by that owner.
    template <class Method>
    void Unsubscribe(const Object& owner, Method method) {
        RemoveLast(owner, OperationOf(method));
    }

    void Raise(const Args&... args) const {
        const Arguments arguments(args...);
        Dispatch(&arguments);
    }

private:
    using Arguments = std::tuple<const Args&...>;

    template <class Listener>
    static auto Erase(Listener listener) {
        return [listener = std::move(listener)]([[maybe_unused]] const void* arguments) mutable {
            if constexpr (std::invocable<Listener&, const Args&...>) {
                std::apply(listener, *static_cast<const Arguments*>(arguments));
            } else {
                listener();
            }
        };
    }
};

}  // namespace engine
