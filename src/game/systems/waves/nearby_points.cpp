/*
 * Keeps up to three candidate points with their distances to the target, and draws one of them at
 * random.
 */
#include "game/systems/waves/nearby_points.h"

#include <algorithm>

#include "game/services/core/random_service.h"
#include "korvane/ecs/object_refs.h"

namespace game {

void NearbyPoints::Consider(Entity point) {
    const Candidate newcomer{point, Distance(PositionOf(point), _target)};
    if (_count < kCapacity) {
        _kept[_count++] = newcomer;
        return;
    }
    const auto isFarther = [&](const Candidate& kept) { return kept.distance > newcomer.distance; };
    // With 8, 12 and 7 kept, a newcomer at 6 replaces the 8, and the 12 stays.
    if (const auto farther = std::ranges::find_if(_kept, isFarther); farther != _kept.end()) *farther = newcomer;
}

std::optional<Entity> NearbyPoints::PickRandom() const {
    return _count > 0 ? _kept[RandomService::Range(0, _count - 1)].point : std::nullopt;
}

}  // namespace game
