#pragma once

#include "game/model/tasks/task_databases.h"
#include "game/services/meta/task_tracking_service.h"

namespace game {

class TimeService;

/// A newcomer's days of tasks, of which the first start of each day unlocks one more, and a row of rewards for their
/// experience.
class BeginnersPathService final : public TaskTrackingService, public IKRInitializable {
public:
    BeginnersPathService();

    /// After every ClaimRewards.
    Signal<> RewardsReceived;
    /// After every SelectDay.
    Signal<> DayUpdated;

    bool IsInitialized() const override { return _isInitialized; }
    /// Whether the last day is past.
    bool IsDisabled() const { return _record->CurrentDayIndex > _database->maxDayIndex; }
    /// The last day that is unlocked, from 0.
    int GetCurrentDayIndex() const { return _record->CurrentDayIndex; }
    /// Until the deadline, which ends nothing; negative after it. A clock that goes back stops it where it was: it
    /// gives no time back, and the deadline stays, so setting the clock right takes none away.
    TimeSpan GetRemainingTime() const;

    /// Null, and false, for a day that is not unlocked.
    const TaskList* GetTasksOnDayIndex(int dayIndex) const;
    bool CheckCompletedTaskByDayIndex(int dayIndex) const;
    bool CheckTotalCompletedTasks() const { return CheckCompletedTasks(); }
    /// The rewards popup is left with the rewards of the last one.
    void ReceiveAllTasks();

    /// The tab that the screen shows. It is not saved.
    int GetSelectedDayIndex() const { return _selectedDayIndex; }
    void SelectDay(int dayIndex);

    int GetMaxNeedExperienceCount() const;
    int GetNeedExperienceByIndex(int index) const;
    std::shared_ptr<IRewardReceiver> GetRewardReceiver(int index) const;
    int GetCountOfReceivedRewards() const { return _record->CountOfReceivedRewards; }
    /// Takes every reward that the experience has reached, without spending it.
    void ClaimRewards();

private:
    void Init() override;
    void UnlockDay();
    void TrackUnlockedDays();
    void Save() override;

    KRInject<BeginnersPathDatabase> _database;
    KRInject<TimeService> _timeService;
    Saved<BeginnersPathDataContainer> _record{"BeginnersPath"};
    std::vector<TaskList> _days;
    int _selectedDayIndex = 0;
    bool _isInitialized = false;
};

}  // namespace game
