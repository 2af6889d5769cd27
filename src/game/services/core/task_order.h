#pragma once

#include "engine/math/scalar.h"
#include "game/model/tasks/game_task.h"

namespace game {

/// The order of task lists: the furthest along first, then those whose reward was taken, then the missing ones.
struct GameTaskComparerByStatus {
    /// Whether `a` comes before `b`. Near values are equal, so sort with StableSort.
    bool operator()(const IGameTask* a, const IGameTask* b) const {
        if (!a || !b) return a && !b;
        if (a->IsRewardReceived() || b->IsRewardReceived()) return !a->IsRewardReceived();
        const float progressA = a->GetNormalizedProgressValue();
        const float progressB = b->GetNormalizedProgressValue();
        return progressA > progressB && !Approximately(progressA, progressB);
    }
};

}  // namespace game
