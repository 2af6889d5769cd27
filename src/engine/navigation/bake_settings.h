#pragma once

#include "engine/assets/fields.h"

namespace engine {

/// Whom a navigation mesh is made for, and how finely.
struct BakeSettings {
    float agentRadius = 1;    ///< The mesh keeps this far from walls and edges.
    float agentHeight = 4;    ///< Nothing is walkable under a lower ceiling.
    float stepHeight = 0.5f;  ///< A higher ledge parts the mesh.
    float maxSlope = 35;      ///< Degrees.
    float cellSize = 0.35f;   ///< Half of it follows walls twice as closely and bakes four times as long.
    KR_FIELDS(agentRadius, agentHeight, stepHeight, maxSlope, cellSize);
};

}  // namespace engine
