#pragma once

#include <vector>

#include "engine/physics/shape.h"

namespace engine {

struct BakedSolid {
    Shape shape;
    bool walkable = false;  ///< On top.

    Bounds GetBounds() const { return shape.GetBounds(); }
    bool operator==(const BakedSolid&) const = default;
};

struct BakedLink {
    Vec3 start;
    Vec3 end;

    Bounds GetBounds() const { return Bounds::FromMinMax(glm::min(start, end), glm::max(start, end)); }
    bool operator==(const BakedLink&) const = default;
};

/// All that a navigation mesh is made from.
struct NavLayout {
    std::vector<BakedSolid> solids;
    std::vector<BakedLink> links;
};

}  // namespace engine
