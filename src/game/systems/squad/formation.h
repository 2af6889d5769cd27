#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "game/ids/namespace.h"

namespace game {

/// The offset of a comrade's place from the player, in world axes. Up to four take the diagonals; more share the
/// ring evenly.
Vec3 FormationSlot(int index, int squadSize, float range);

/// Where a wall comes between the player and a slot, at chest height.
std::optional<Vec3> WallBeforeSlot(Vec3 player, Vec3 slotOffset, float range);

}  // namespace game
