#pragma once

#include "engine/core/enum.h"
#include "game/ids/namespace.h"

namespace game {

/// Of gear, comrades and loot boxes, in rising order.
KR_ENUM(Rarity, Common, Uncommon, Rare, Epic, Legendary);

}  // namespace game
