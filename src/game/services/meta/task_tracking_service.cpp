/*
 * Keeps the saved progress of tasks in step with the live task objects. Track pairs the two by
 * position, and Bind loads each task and subscribes to its signals, whose handlers write into the
 * record and save. Resume loads the tasks again from a record that was read anew. ClaimReached
 * stands apart: it pays out rewards by experience and works on no task.
 */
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

TaskList TaskTrackingService::Track(const GameTasks& tasks, const ProgressList& progress) {
    TaskList tracked;
    // With 5 tasks and 3 progress entries only the first 3 are bound; the rest are neither
    // initialised nor returned. The index counts within this list, not within _tracked, which
    // several calls may fill.
    for (std::size_t index = 0; index < std::min(tasks.size(), progress().size()); ++index) {
        Bind(_tracked.emplace_back(Tracked{tasks[index].get(), progress, index}));
        tracked.push_back(tasks[index].get());
    }
    return tracked;
}

TaskDataContainer& TaskTrackingService::ProgressOf(const Tracked& tracked) {
    std::vector<TaskDataContainer>& list = tracked.list();
    if (list.size() <= tracked.index) list.resize(tracked.index + 1);
    return list[tracked.index];
}

void TaskTrackingService::Bind(const Tracked& tracked) {
    IGameTask& task = *tracked.task;
    const TaskDataContainer& progress = ProgressOf(tracked);
    task.Init(*_container, progress.CurrentValue, progress.IsRewardReceived);
    // The handlers copy `tracked`, because the caller's reference points into _tracked, which may
    // move its elements when a later one is added. They also fetch the progress entry anew, since
    // the list may have been replaced.
    task.IncreasedProgress.Subscribe(*this, [this, tracked] {
        ProgressOf(tracked).CurrentValue = tracked.task->GetCurrentValue();
        Save();
    });
    task.RewardReceived.Subscribe(*this, [this, tracked] {
        ProgressOf(tracked).IsRewardReceived = true;
        Save();
        _saveService->Announce("A listener of a task's reward", [&] { TaskRewardReceived.Raise(); });
    });
    _tasks.push_back(&task);
}

void TaskTrackingService::Resume() {
    // Makes no new subscriptions: those from Bind still hold, and a second set would save each
    // change twice.
    for (const Tracked& tracked : _tracked) {
        const TaskDataContainer& progress = ProgressOf(tracked);
        tracked.task->Init(*_container, progress.CurrentValue, progress.IsRewardReceived);
    }
}

void TaskTrackingService::ClaimReached(const KRTag& experience, const std::vector<int>& thresholds,
                                       const RewardReceivers& rewards, int& taken) {
    RewardReceivers granted;
    // With thresholds 10, 30 and 60, 35 experience and `taken` at 0, this grants rewards 0 and 1
    // and stops with `taken` at 2. The first threshold out of reach ends the loop, so they must
    // ascend, and `rewards` needs an entry for each one reached.
    while (HasIndex(thresholds, taken) && At(thresholds, taken) <= _itemService->Get(experience)) {
        const auto saved = _saveService->OpenScope();  // The reward with its count.
        granted.push_back(At(rewards, taken));
        ReceiveAll({granted.back()}, *_container);
        ++taken;
        Save();
    }
    _rewardService->SetRuntimeReceivers(std::move(granted));
    Save();
}

}  // namespace game
