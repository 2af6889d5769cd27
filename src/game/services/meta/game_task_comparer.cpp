/*
 * Compares two tasks by presence, then by claimed state, then by progress.
 */
#include "game/services/meta/game_task_comparer.h"

#include "engine/math/scalar.h"

namespace game {

int GameTaskComparerByStatus::operator()(const IGameTask* x, const IGameTask* y) const {
    // A null x against a real y gives 1 - 0 = 1, so y goes first; two nulls give 0.
    if (!x || !y) return (x ? 0 : 1) - (y ? 0 : 1);
    if (x->IsRewardReceived() != y->IsRewardReceived()) return x->IsRewardReceived() ? 1 : -1;
    if (x->IsRewardReceived()) return 0;
    const float xProgress = x->GetNormalizedProgressValue();
    const float yProgress = y->GetNormalizedProgressValue();
    if (Approximately(xProgress, yProgress)) return 0;
    return xProgress > yProgress ? -1 : 1;
}

}  // namespace game
