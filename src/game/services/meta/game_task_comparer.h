#pragma once

#include "game/model/tasks/game_task.h"

namespace game {

/// The order of task lists: claimable and unfinished ones by their progress, the furthest first; those already claimed
/// after them, and missing ones last. Near progress values are equal, so that their order is kept.
struct GameTaskComparerByStatus {
    /// Negative when x goes first, positive when y does, 0 when either may.
    int operator()(const IGameTask* x, const IGameTask* y) const;
};

}  // namespace game
