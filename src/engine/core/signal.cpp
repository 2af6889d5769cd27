#include "engine/core/signal.h"

#include <algorithm>

namespace engine {

struct SignalBase::Listener {
    Lifetime owner;
    Operation operation;
    std::function<void(const void*)> call;
};

void SignalBase::Add(const Object& owner, Operation operation, std::function<void(const void*)> call) {
    Edit().push_back(std::make_shared<Listener>(Listener{owner.GetLifetime(), operation, std::move(call)}));
}

void SignalBase::RemoveLast(const Object& owner, Operation operation) {
    Listeners& listeners = Edit();
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& listener) {
        return listener->owner == owner.GetLifetime() && listener->operation == operation;
    });
    if (last != listeners.rend()) listeners.erase(std::next(last).base());
}

void SignalBase::Unsubscribe(const Object& owner) {
    std::erase_if(Edit(), [&](const auto& listener) { return listener->owner == owner.GetLifetime(); });
}

bool SignalBase::HasListeners() const {
    return _listeners &&
           std::ranges::any_of(*_listeners, [](const auto& listener) { return listener->owner.IsAlive(); });
}

void SignalBase::Dispatch(const void* arguments) const {
    if (!_listeners) return;
    const std::shared_ptr<const Listeners> snapshot = _listeners;  // A listener may even destroy the signal.
    for (const auto& listener : *snapshot) {
        if (listener->owner.IsAlive()) listener->call(arguments);
    }
}

SignalBase::Listeners& SignalBase::Edit() {
    if (!_listeners) _listeners = std::make_shared<Listeners>();
    if (_listeners.use_count() > 1) _listeners = std::make_shared<Listeners>(*_listeners);
    std::erase_if(*_listeners, [](const auto& listener) { return !listener->owner.IsAlive(); });
    return *_listeners;
}

}  // namespace engine
