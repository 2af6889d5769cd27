#pragma once

#include "engine/core/enum.h"
#include "game/ids/namespace.h"

namespace game {

/// A set of axes.
KR_ENUM(Axes, None, X, Y, XY, Z, XZ, YZ, All);

/// `index` is 0 for x, 1 for y and 2 for z.
constexpr bool HasAxis(Axes axes, int index) { return (static_cast<int>(axes) >> index & 1) != 0; }

}  // namespace game
