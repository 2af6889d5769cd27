#pragma once

#include <vector>

#include "engine/core/ordered_set.h"
#include "engine/ecs/packed_entity.h"
#include "engine/physics/contact.h"
#include "korvane/core/namespace.h"

namespace korvane {

// Each of the six lives until the end of one pass of the fixed group.

struct KRTrigger3DEvent {
    OrderedSet<PackedEntity> Other;  ///< Any of them may have ended since.

    void AutoReset() { Other.Clear(); }
};

struct KRTrigger3D_Enter : KRTrigger3DEvent {};
struct KRTrigger3D_Stay : KRTrigger3DEvent {};
struct KRTrigger3D_Exit : KRTrigger3DEvent {};

struct KRCollision3DEvent {
    OrderedSet<PackedEntity> Other;
    std::vector<Collision> Collisions;  ///< The first with each of them.

    void AutoReset() {
        Other.Clear();
        Collisions.clear();
    }
};

struct KRCollision3D_Enter : KRCollision3DEvent {};
struct KRCollision3D_Stay : KRCollision3DEvent {};
struct KRCollision3D_Exit : KRCollision3DEvent {};

}  // namespace korvane
