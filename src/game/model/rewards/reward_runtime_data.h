#pragma once

#include <utility>

#include "game/model/rewards/reward_receiver.h"

namespace game {

/// The saved record of one reward.
struct RewardRuntimeData {
    int OpenCount = 0;  ///< Takes today.
    KR_FIELDS(OpenCount);
};

/// A spin of the wheel whose prize is not granted yet: saved with the spin's count, so that a game that ends while
/// the wheel turns grants it at its next start.
struct RoulettePrize {
    int SpinIndex = 0;
    int CellIndex = -1;  ///< None while nothing waits.
    KR_FIELDS(SpinIndex, CellIndex);

    bool IsSet() const { return CellIndex >= 0; }
};

/// The latest spin of the wheel. It is not saved.
struct RouletteRuntimeData {
    bool InProcess = false;
    std::pair<int, int> RewardIndex;  ///< The wheel, and the cell on it.
    game::RewardReceivers RewardReceivers;
};

}  // namespace game
