#pragma once

#include <vector>

#include "game/model/tasks/game_task.h"
#include "game/model/tasks/task_progress.h"
#include "game/services/core/save_service.h"
#include "game/services/level/item_service.h"

namespace game {

class RewardService;

using TaskList = std::vector<IGameTask*>;

/// Whether it is complete and its reward still waits.
bool IsClaimable(const IGameTask* task);

/// The base of the daily tasks, the achievements and the beginners' path: it keeps a saved record in step with tasks.
class TaskTrackingService : public IKRService {
public:
    /// After the claim of a task has been saved, whoever made it.
    Signal<> TaskRewardReceived;

    /// Whether any task can be claimed.
    bool CheckCompletedTasks() const;

protected:
    TaskTrackingService();

    /// Gives each task the progress at its position, as far as both lists go, and from then on writes every change
    /// back and saves. So `progress` must keep its size.
    TaskList Track(const GameTasks& tasks, std::vector<TaskDataContainer>& progress);
    const TaskList& TrackedTasks() const { return _tasks; }

    /// Grants each reward, from number `taken` on, whose threshold the wallet's `experience` has reached. It counts
    /// them in `taken`, hands them to the rewards popup and saves.
    void ClaimReached(const KRTag& experience, const std::vector<int>& thresholds, const RewardReceivers& rewards,
                      int& taken);

    virtual void Save() = 0;

    KRInject<ISaveService> _saveService;
    KRInject<IItemService<int>> _itemService;
    KRInject<RewardService> _rewardService;

private:
    void Bind(IGameTask& task, TaskDataContainer& progress);

    KRInject<IKRContainer> _container;
    TaskList _tasks;
};

}  // namespace game
