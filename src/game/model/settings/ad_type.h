#pragma once

#include "engine/core/enum.h"
#include "game/ids/namespace.h"

namespace game {

/// Analytics report these names.
KR_ENUM(AdType, Banner, Interstitial, Reward);

}  // namespace game
