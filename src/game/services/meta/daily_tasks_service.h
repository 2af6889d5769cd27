#pragma once

#include "game/model/tasks/task_databases.h"
#include "game/services/meta/task_tracking_service.h"

namespace game {

class TimeService;

/// Today's set of tasks, and the chests that their experience opens. The next set comes with the first start of a day.
class DailyTasksService final : public TaskTrackingService {
public:
    DailyTasksService();

    /// After every ClaimChestsRewards.
    Signal<> ChestRewardsReceived;

    const TaskList& GetDayTasks() const { return TrackedTasks(); }
    /// The rewards popup is left with the rewards of the last one.
    void ReceiveAllTasks();

    int GetMaxNeedExperienceCount() const;
    int GetNeedExperienceByIndex(int index) const;
    std::shared_ptr<IRewardReceiver> GetChestRewardReceiver(int index) const;
    int GetCountOfOpenedChests() const { return _record->CountOfReceivedChests; }
    /// Opens every chest that the day's experience has reached, without spending it.
    void ClaimChestsRewards();

private:
    void Init() override;
    void StartDay(int setIndex);
    /// Gives each of the day's tasks its progress.
    void FitProgress();
    void Save() override;

    KRInject<DailyTasksDatabase> _database;
    KRInject<TimeService> _timeService;
    Saved<DailyTasksDataContainer> _record{"DailyTasksData"};
};

}  // namespace game
