#pragma once

#include <span>

#include "engine/ecs/component_type.h"

namespace engine {

/// The components that an entity must have, all of them, to match a filter.
template <class... Components>
struct With {};

/// The components that keep an entity out of a filter, any one of them.
template <class... Components>
struct Without {};

/// What a filter asks for, as a run-time value.
struct Composition {
    std::span<const ComponentType> with;
    std::span<const ComponentType> without;
    int cacheIndex = 0;  ///< Where every world remembers the matches; 0 until first asked for.
};

namespace detail {

template <class Included, class Excluded>
struct CompositionOf;

template <class... Included, class... Excluded>
struct CompositionOf<With<Included...>, Without<Excluded...>> {
    static_assert(sizeof...(Included) > 0, "A filter needs at least one component that its entities have");

    static constexpr ComponentType kTypes[] = {ComponentType::Of<Included>()..., ComponentType::Of<Excluded>()...};
    static inline constinit Composition value{{kTypes, sizeof...(Included)},
                                              {kTypes + sizeof...(Included), sizeof...(Excluded)}};
};

}  // namespace detail
}  // namespace engine
