#pragma once

#include "engine/math/bounds.h"
#include "engine/render/material.h"

namespace engine {

/// A rectangle with round corners, solid or hollow. Lengths are fractions of half its shorter side.
struct MarkShape {
    float roundness = 1;  ///< 1 makes a disc of a square and a pill of a bar.
    float thickness = 1;  ///< Below 1 it is a ring or a frame.
    float softness = 0;   ///< How far its edges fade.
    int dashes = 0;       ///< Breaks a ring into so many arcs.
    KR_FIELDS(roundness, thickness, softness, dashes);
};

/// A shape at a place in the world.
struct Mark {
    Vec3 center;
    Vec3 right;  ///< From the centre to the middle of an edge, as is `up`.
    Vec3 up;
    MarkShape shape;

    Bounds WorldBounds() const { return {center, glm::abs(right) + glm::abs(up)}; }
};

}  // namespace engine
