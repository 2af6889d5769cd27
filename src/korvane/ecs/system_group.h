/*
 * Builds a group's running order from chained calls, each of which appends one system and returns
 * the group. The delete and plain timer steps are not templates, so the helpers here turn `T` into
 * a filter composition, a function pointer and a component type for them.
 */
#pragma once

#include "korvane/core/container.h"
#include "korvane/ecs/steps.h"
#include "korvane/ecs/trackable_timer_system.h"
#include "korvane/events/event_callback_system.h"

namespace korvane {

/// A system group whose steps are appended one line each.
class KRSystemGroup : public SystemGroup {
public:
    // The container is passed on as the group's shared object, where KRECSSystem::OnInit looks for
    // it to inject each system.
    KRSystemGroup(World& world, IKRContainer& container) : SystemGroup(world, &container) {}

    /// `T` is a complete class, or one that KR_DECLARE_SYSTEM names.
    template <class T, class... Args>
    KRSystemGroup& Add(Args&&... args) {
        if constexpr (requires(T * system) { MakeSystem(system); }) {
            // The null pointer only selects the MakeSystem overload by its type, so `T` may be
            // incomplete here. This path passes no constructor arguments on.
            SystemGroup::Add(MakeSystem(static_cast<T*>(nullptr)));
        } else {
            SystemGroup::Add(std::unique_ptr<System>(new T(std::forward<Args>(args)...)));
        }
        return *this;
    }

    template <class... Payload>
    KRSystemGroup& EventCallbackHere(const KREvent& krEvent) {
        return Add<EventHereCallbackSystem<Payload...>>(krEvent);
    }

    template <class T>
    KRSystemGroup& DelHere() {
        return Add<DelHereSystem>(CarriersOf<T>());
    }

    template <std::derived_from<IKREcsTimer> T>
    KRSystemGroup& TimerHere() {
        return Add<TimerHereSystem>(CarriersOf<T>(), &TimerOf<T>);
    }

    template <std::derived_from<IKREcsTimer> T, class Callback>
    KRSystemGroup& TimerHere() {
        return Add<TimerHereCallbackSystem>(CarriersOf<T>(), &TimerOf<T>, ComponentType::Of<Callback>());
    }

    template <class T>
    KRSystemGroup& TrackableTimerHere() {
        return Add<TrackableTimerSystem<T>>();
    }

private:
    template <class T>
    static Composition& CarriersOf() {
        return engine::detail::CompositionOf<With<T>, Without<>>::value;
    }

    template <class T>
    static float& TimerOf(Entity carrier) {
        return carrier.Get<T>().Timer;
    }
};

}  // namespace korvane
