#pragma once

#include <algorithm>
#include <initializer_list>

#include "game/ids/namespace.h"
#include "korvane/ecs/system.h"

namespace game {

/// Whether this pass has brought at least one of the events, which have no payload.
inline bool HasAnyEventCallback(World& world, std::initializer_list<KREvent> events) {
    return std::ranges::any_of(events, [&](const KREvent& event) { return HasEventCallback(world, event); });
}

}  // namespace game
