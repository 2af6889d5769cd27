#pragma once

#include "engine/core/enum.h"
#include "game/ids/namespace.h"

namespace game {

/// Gear lists use the first two, comrade lists the first and the last.
KR_ENUM(SortMethod, ByRarity, ByType, ByLevel);

}  // namespace game
