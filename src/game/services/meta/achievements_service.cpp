#include "game/services/meta/achievements_service.h"

#include "game/services/meta/reward_service.h"

namespace game {
namespace {

constexpr std::string_view kSaveKey = "AchievementsData";

}  // namespace

void AchievementsService::Init() {
    _record = _saveService->Load<AchievementsDataContainer>(kSaveKey);
    std::vector<TaskDataContainer>& progress = _record.TaskDataContainers;
    // Progress is matched by position, so that of a list of another length cannot be trusted.
    if (progress.size() != _database->tasks.size()) progress.assign(_database->tasks.size(), {});
    Track(_database->tasks, progress);
}

void AchievementsService::Save() { _saveService->Save(kSaveKey, _record); }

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
