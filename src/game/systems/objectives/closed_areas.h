#pragma once

#include "engine/ecs/entity.h"
#include "game/ids/namespace.h"

namespace game {

/// Asks for the areas of the opener's UnlockClosedArea, which is spent by that. Does nothing when it has none.
void UnlockAreasBehind(Entity opener);

/// Takes away the sign that stands for a hidden enemy, if it has one.
void RemoveAttentionSign(Entity enemy);

}  // namespace game
