#pragma once

#include <functional>
#include <vector>

#include "game/model/tasks/game_task.h"
#include "game/model/tasks/task_progress.h"
#include "game/services/core/saved.h"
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

    /// The list of progress in the saved record that the tasks are matched to. It is asked each time, since the record
    /// is read anew after a failed operation.
    using ProgressList = std::function<std::vector<TaskDataContainer>&()>;

    /// Gives each task the progress at its position, as far as both lists go, and from then on writes every change
    /// back and saves.
    TaskList Track(const GameTasks& tasks, const ProgressList& progress);
    const TaskList& TrackedTasks() const { return _tasks; }
    /// After the record was read again: each task takes up its progress as the record has it.
    void Resume();

    /// Grants each reward, from number `taken` on, whose threshold the wallet's `experience` has reached. Each is
    /// counted in `taken` and saved with what it grants; the rewards popup gets them all.
    void ClaimReached(const KRTag& experience, const std::vector<int>& thresholds, const RewardReceivers& rewards,
                      int& taken);

    virtual void Save() = 0;

    KRInject<ISaveService> _saveService;
    KRInject<IItemService<int>> _itemService;
    KRInject<RewardService> _rewardService;

private:
    struct Tracked {
        IGameTask* task = nullptr;
        ProgressList list;
        std::size_t index = 0;
    };

    void Bind(const Tracked& tracked);
    /// A list that the record read again lacks starts afresh.
    static TaskDataContainer& ProgressOf(const Tracked& tracked);

    KRInject<IKRContainer> _container;
    TaskList _tasks;
    std::vector<Tracked> _tracked;
};

}  // namespace game
