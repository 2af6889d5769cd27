#pragma once

#include "korvane/ecs/marks.h"

namespace korvane {

// The life of an object: Spawned, then Init once its set-up systems have had their turn, then DestroySelfRequest,
// DestroyImmediateSelfRequest, and back to its pool or gone.

/// The object is out of its pool. Content may also put it on a scene object.
struct Spawned {};

/// The object is to get Init.
struct NeedInit {};

/// The object's set-up has run for this spawn.
struct Init : IKRPoolRemove {};

/// Holds Init back, for this spawn.
struct InitDelayTimer : IKREcsTimer, IKRPoolRemove {};

struct AutoDestroy {
    float delay = 0;  ///< Seconds after each spawn.
    KR_FIELDS(delay);
};

/// It stays on the entity after its delay has run out.
struct DestroySelfRequest : IKRPoolRemove {
    float Delay = 0;  ///< Seconds left.
};

/// Ends a spawned object at the end of this frame.
struct DestroyImmediateSelfRequest : IKRPoolRemove {};

/// Ends its target. It must be on an entity of its own.
struct DestroyRequest : IKREcsRequest {
    float Delay = 0;  ///< Seconds left.
};

}  // namespace korvane
