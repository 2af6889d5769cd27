#pragma once

#include <optional>

#include "engine/ecs/entity.h"
#include "game/ids/namespace.h"

namespace game {

/// What a carrier fetches or carries, while it lives.
std::optional<Entity> LoadOf(Entity carrier);

/// Switches the load's animator, if it has one, to or from the carried pose.
void SetCarriedPose(Entity load, bool carried);

/// Frees a carrier of its errand, so that it takes up its weapon again.
void Dismiss(Entity carrier);

}  // namespace game
