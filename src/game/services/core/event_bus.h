#pragma once

#include <vector>

#include "engine/core/list.h"
#include "engine/core/per_run.h"
#include "engine/core/ref.h"
#include "engine/device/preferences.h"
#include "game/services/core/event_handlers.h"

namespace game {

/// Tells the tasks what the player has done, without the doer knowing of them.
///
///     EventBus::Subscribe<IEnemyKillHandler>(*this);
///     EventBus::RaiseEvent(&IEnemyKillHandler::HandleEnemyKill, enemyTag);
class EventBus {
public:
    /// Until the subscriber is destroyed or unsubscribes. Subscribing again changes nothing.
    template <class Handler, std::derived_from<Object> Subscriber>
    static void Subscribe(Subscriber& subscriber) {
        std::vector<Ref<Handler>>& subscribers = Subscribers<Handler>();
        std::erase(subscribers, Ref<Handler>());
        if (!Contains(subscribers, Ref<Handler>(subscriber))) subscribers.emplace_back(subscriber);
    }

    template <class Handler, std::derived_from<Object> Subscriber>
    static void Unsubscribe(Subscriber& subscriber) {
        std::erase(Subscribers<Handler>(), Ref<Handler>(subscriber));
    }

    /// In subscription order. One that joins or leaves meanwhile is not called. An error ends only its own call, and
    /// takes back what that call saved; what the event tells of stands.
    template <class Handler, class... Parameters, class... Args>
    static void RaiseEvent(void (Handler::*handle)(Parameters...), const Args&... args) {
        for (const Ref<Handler>& subscriber : std::vector(Subscribers<Handler>())) {
            if (!subscriber || !Contains(Subscribers<Handler>(), subscriber)) continue;
            Handler& handler = *subscriber;
            Guarded(typeid(handler), [&] {
                const Preferences::Scope saved(Preferences::Get());
                (handler.*handle)(args...);
            });
        }
    }

private:
    template <class Handler>
    static std::vector<Ref<Handler>>& Subscribers() {
        return PerRun<std::vector<Ref<Handler>>>();
    }
};

}  // namespace game
