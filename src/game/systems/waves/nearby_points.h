#pragma once

#include <array>
#include <optional>

#include "engine/ecs/entity.h"
#include "engine/math/vector.h"
#include "game/ids/namespace.h"

namespace game {

/// A short list of the points near a target, to draw one from. A newcomer takes the place of the first that is
/// farther away, not of the farthest, so these are not always the very nearest.
class NearbyPoints {
public:
    explicit NearbyPoints(Vec3 target) : _target(target) {}

    void Consider(Entity point);

    /// Nothing when no point was considered.
    std::optional<Entity> PickRandom() const;

private:
    static constexpr int kCapacity = 3;

    struct Candidate {
        std::optional<Entity> point;
        float distance = 0;
    };

    Vec3 _target;
    std::array<Candidate, kCapacity> _kept;
    int _count = 0;
};

}  // namespace game
