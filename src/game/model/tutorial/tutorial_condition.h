#pragma once

#include "engine/ecs/world.h"
#include "game/ids/namespace.h"
#include "korvane/core/container.h"

namespace game {

/// Decides when a step of the tutorial starts, ends or falls back to waiting.
class ITutorialCondition : public Object {
public:
    /// Asked every frame while it matters. One that waits for an event starts listening at the first call.
    virtual bool IsMet(World& world, IKRContainer& container) = 0;
    /// Forgets what it has heard and stops listening.
    virtual void Reset() {}
};

}  // namespace game
