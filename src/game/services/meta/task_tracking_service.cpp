#include "game/services/meta/task_tracking_service.h"

#include <algorithm>

#include "engine/core/list.h"
#include "game/services/meta/reward_receivers.h"
#include "game/services/meta/reward_service.h"

namespace game {

bool IsClaimable(const IGameTask* task) { return task->IsComplete() && !task->IsRewardReceived(); }

TaskTrackingService::TaskTrackingService()
    : _saveService(*this), _itemService(*this), _rewardService(*this), _container(*this) {}

bool TaskTrackingService::CheckCompletedTasks() const { return std::ranges::any_of(_tasks, IsClaimable); }

TaskList TaskTrackingService::Track(const GameTasks& tasks, std::vector<TaskDataContainer>& progress) {
    TaskList tracked;
    for (std::size_t index = 0; index < std::min(tasks.size(), progress.size()); ++index) {
        Bind(*tasks[index], progress[index]);
        tracked.push_back(tasks[index].get());
    }
    return tracked;
}

void TaskTrackingService::Bind(IGameTask& task, TaskDataContainer& progress) {
    task.Init(*_container, progress.CurrentValue, progress.IsRewardReceived);
    task.IncreasedProgress.Subscribe(*this, [this, &task, &progress] {
        progress.CurrentValue = task.GetCurrentValue();
        Save();
    });
    task.RewardReceived.Subscribe(*this, [this, &progress] {
        progress.IsRewardReceived = true;
        Save();
        TaskRewardReceived.Raise();
    });
    _tasks.push_back(&task);
}

void TaskTrackingService::ClaimReached(const KRTag& experience, const std::vector<int>& thresholds,
                                       const RewardReceivers& rewards, int& taken) {
    RewardReceivers granted;
    for (; HasIndex(thresholds, taken) && At(thresholds, taken) <= _itemService->Get(experience); ++taken) {
        granted.push_back(At(rewards, taken));
        ReceiveAll({granted.back()}, *_container);
    }
    _rewardService->SetRuntimeReceivers(std::move(granted));
    Save();
}

}  // namespace game
