#pragma once

#include <concepts>

#include "engine/scene/templates.h"
#include "korvane/core/context_root.h"

namespace korvane {

namespace detail {
/// The component that stands on `copy` where `original` stands on its own object, injected.
Component& InjectTwin(const Component& original, SceneObject& copy);
}  // namespace detail

// Each form copies a template and injects the copy before it returns. An empty template gives an empty Ref.
// Given a component, only that component's twin is injected: the other views inject themselves at their first run.

template <std::derived_from<Component> T>
Ref<T> KRInstantiate(Ref<T> original, Ref<SceneObject> parent = {}, bool instantiateInWorldSpace = false) {
    if (!original) return {};
    const Keep keep = instantiateInWorldSpace ? Keep::WorldPose : Keep::LocalPose;
    return static_cast<T&>(detail::InjectTwin(*original, Instantiate(original->GetObject(), parent, keep)));
}

template <std::derived_from<Component> T>
Ref<T> KRInstantiate(Ref<T> original, Vec3 position, Quat rotation = kIdentity, Ref<SceneObject> parent = {}) {
    if (!original) return {};
    return static_cast<T&>(
        detail::InjectTwin(*original, Instantiate(original->GetObject(), position, rotation, parent)));
}

/// Injects all components of the copy but those of its inactive descendants.
Ref<SceneObject> KRInstantiate(Ref<SceneObject> original, Vec3 position, Quat rotation);

template <class T>
Ref<T> KRInstantiate(Ref<SceneObject> original, Vec3 position, Quat rotation) {
    const Ref<SceneObject> copy = KRInstantiate(original, position, rotation);
    return copy ? copy->GetComponent<T>() : nullptr;
}

}  // namespace korvane
