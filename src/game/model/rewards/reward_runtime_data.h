#pragma once

#include <utility>

#include "game/model/rewards/reward_receiver.h"

namespace game {

/// The saved record of one reward.
struct RewardRuntimeData {
    int OpenCount = 0;  ///< Takes today.
    KR_FIELDS(OpenCount);
};

/// The latest spin of the wheel. It is not saved.
struct RouletteRuntimeData {
    bool InProcess = false;
    std::pair<int, int> RewardIndex;  ///< The wheel, and the cell on it.
    game::RewardReceivers RewardReceivers;
};

}  // namespace game
