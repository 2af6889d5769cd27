#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/signal.h"
#include "korvane/events/event.h"

namespace korvane {

/// A listener takes the event, then the payload.
template <class... Payload>
using KRCallback = std::function<void(KREvent, Payload...)>;

/// The payload types of an event, at run time. There is one for each list of types, so compare their addresses.
struct KRListenerForm {
    int arity;
    const std::type_info* type;  ///< For its name.
    std::shared_ptr<SignalBase> (*makeSignal)();
};

/// The listeners of an event that has this payload.
template <class... Payload>
struct KREventSignal final : Signal<KREvent, Payload...> {
    static std::shared_ptr<SignalBase> Make() { return std::make_shared<KREventSignal>(); }
    static constexpr KRListenerForm kForm{sizeof...(Payload), &typeid(void(KREvent, Payload...)), Make};
};

namespace listener_traits {

template <class Class, class Result>
KREventSignal<> SignalTaking(Result (Class::*)());
template <class Class, class Result>
KREventSignal<> SignalTaking(Result (Class::*)() const);
template <class Class, class Result, class Event, class... Payload>
KREventSignal<std::decay_t<Payload>...> SignalTaking(Result (Class::*)(Event, Payload...));
template <class Class, class Result, class Event, class... Payload>
KREventSignal<std::decay_t<Payload>...> SignalTaking(Result (Class::*)(Event, Payload...) const);
template <class Function>
auto SignalTaking(const Function&) -> decltype(SignalTaking(&Function::operator()));

template <class Listener, class... Payload>
struct SignalFor {
    using Type = KREventSignal<Payload...>;
};
template <class Listener>
struct SignalFor<Listener> {
    using Type = decltype(SignalTaking(std::declval<Listener>()));
};

bool IsEmpty(const auto&) { return false; }
template <class Signature>
bool IsEmpty(const std::function<Signature>& listener) {
    return !listener;
}

}  // namespace listener_traits

/// The signal of the payload that is named, or else of the one that the listener's parameters show.
template <class Listener, class... Payload>
using KREventSignalFor = typename listener_traits::SignalFor<Listener, Payload...>::Type;

}  // namespace korvane
