#pragma once

#include <concepts>
#include <vector>

#include "engine/ecs/world.h"
#include "korvane/events/event.h"

namespace korvane {

struct IKREventCallback {
    korvane::KREvent KREvent;
};

/// A broadcast as a component. It lives from its EventCallbackHere step to the DelHere step of its kind.
template <class... Payload>
struct KREventCallback;

template <>
struct KREventCallback<> : IKREventCallback {};

template <class T1>
struct KREventCallback<T1> : IKREventCallback {
    T1 Arg1{};
};

template <class T1, class T2>
struct KREventCallback<T1, T2> : IKREventCallback {
    T1 Arg1{};
    T2 Arg2{};
};

template <class T1, class T2, class T3>
struct KREventCallback<T1, T2, T3> : IKREventCallback {
    T1 Arg1{};
    T2 Arg2{};
    T3 Arg3{};
};

template <class T1, class T2, class T3, class T4>
struct KREventCallback<T1, T2, T3, T4> : IKREventCallback {
    T1 Arg1{};
    T2 Arg2{};
    T3 Arg3{};
    T4 Arg4{};
};

template <std::derived_from<IKREventCallback> T = KREventCallback<>>
bool HasEventCallback(World& world, const KREvent& krEvent) {
    for (const Entity carrier : world.Query<With<T>>()) {
        if (carrier.Get<T>().KREvent == krEvent) return true;
    }
    return false;
}

/// Also gives every entity that carries the event, in the order of the broadcasts.
template <std::derived_from<IKREventCallback> T = KREventCallback<>>
bool HasEventCallback(World& world, const KREvent& krEvent, std::vector<PackedEntity>& carriers) {
    carriers.clear();
    for (const Entity carrier : world.Query<With<T>>()) {
        if (carrier.Get<T>().KREvent == krEvent) carriers.push_back(carrier.Pack());
    }
    return !carriers.empty();
}

}  // namespace korvane
