#pragma once

#include <compare>
#include <cstddef>
#include <functional>

namespace engine {

/// The form in which an entity is remembered. World::Unpack gives the entity back for as long as it lives.
struct PackedEntity {
    int id = 0;
    int generation = 0;  ///< Starts at 1, so the default names no entity.

    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the defaulted comparison's 0 for a null pointer.
    auto operator<=>(const PackedEntity&) const = default;
};

}  // namespace engine

template <>
struct std::hash<engine::PackedEntity> {
    std::size_t operator()(engine::PackedEntity entity) const noexcept {
        constexpr std::size_t kMultiplier = 0x9E3779B1;
        return static_cast<std::size_t>(entity.generation) * kMultiplier + static_cast<std::size_t>(entity.id);
    }
};
