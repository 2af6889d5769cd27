/*
 * Keeps achievement progress matched to the database's task list, has the base class track it, and
 * hands the rewards of a bulk claim to the reward service in one go.
 */
#include "game/services/meta/achievements_service.h"

#include "game/services/meta/reward_service.h"

namespace game {
void AchievementsService::Init() {
    _record.Load(*_saveService);
    // Has to run before Track, which is given the tasks and the progress as two parallel lists.
    FitProgress();
    Track(
        _database->tasks, [this]() -> auto& { return _record.Edit().TaskDataContainers; });
    _record.OnRestored([this] {
        FitProgress();
        Resume();
    });
}

void AchievementsService::FitProgress() {
    std::vector<TaskDataContainer>& progress = _record.Edit().TaskDataContainers;
    // Three saved entries against four tasks discard all three.
    if (progress.size() != _database->tasks.size()) progress.assign(_database->tasks.size(), {});
}

void AchievementsService::Save() { _record.Save(); }

void AchievementsService::ReceiveAllTasks() {
    RewardReceivers granted;
    for (IGameTask* task : GetTasks()) {
        if (!IsClaimable(task)) continue;
        task->ClaimRewardReceivers();
        granted.insert(granted.end(), task->GetRewardReceivers().begin(), task->GetRewardReceivers().end());
    }
    _rewardService->SetRuntimeReceivers(std::move(granted));
}

}  // namespace game
