#pragma once

#include <concepts>

#include "engine/assets/fields.h"
#include "engine/ecs/packed_entity.h"
#include "korvane/pools/pool_reset.h"

namespace korvane {

// A component is a plain struct, and its bases say what kind it is:
//
//     struct AttackCooldown : IKREcsTimer, IKRPoolRemove {};

/// Asks a system to act on another entity. It lives until its delete step, or until its handler deletes it.
struct IKREcsRequest {
    PackedEntity TargetPackedEntity;
};

/// Its timer step counts it down and deletes it, so a delay is over when the component is absent.
struct IKREcsTimer {
    float Timer = 0;  ///< Scaled seconds left.
    KR_FIELDS(Timer);
};

/// It has `void Init()`, which completes the authored value once, before that is first put on an entity.
struct IEcsInit {};

}  // namespace korvane
