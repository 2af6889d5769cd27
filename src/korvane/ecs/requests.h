#pragma once

#include <optional>
#include <vector>

#include "engine/ecs/world.h"
#include "korvane/ecs/marks.h"

namespace korvane {

/// The first entity whose request is aimed at the target.
template <std::derived_from<IKREcsRequest> Request>
std::optional<Entity> FindRequest(World& world, PackedEntity target) {
    for (const Entity carrier : world.Query<With<Request>>()) {
        if (carrier.Get<Request>().TargetPackedEntity == target) return carrier;
    }
    return std::nullopt;
}

template <std::derived_from<IKREcsRequest> Request>
std::vector<Entity> FindRequests(World& world, PackedEntity target) {
    std::vector<Entity> carriers;
    for (const Entity carrier : world.Query<With<Request>>()) {
        if (carrier.Get<Request>().TargetPackedEntity == target) carriers.push_back(carrier);
    }
    return carriers;
}

/// Whether any request of that kind is aimed at the target.
template <std::derived_from<IKREcsRequest> Request>
bool Has(World& world, PackedEntity target) {
    return FindRequest<Request>(world, target).has_value();
}

}  // namespace korvane
