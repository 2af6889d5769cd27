/*
 * Runs one set of tasks a day, taken in turn from the database, and saves its index, task progress
 * and opened chests in one record. Init picks the set and must size the progress list before the
 * base class tracks the tasks against it. Tasks and chests are claimed separately, the chests by
 * the experience item that StartDay empties.
 */
#include "game/services/meta/daily_tasks_service.h"

#include "engine/core/list.h"
#include "game/ids/tags.h"
#include "game/services/core/time_service.h"
#include "game/services/meta/reward_service.h"

namespace game {
DailyTasksService::DailyTasksService() : _database(*this), _timeService(*this) {}

void DailyTasksService::Init() {
    const std::vector<DayTasks>& sets = _database->dailyTasks;
    if (sets.empty()) Fail("{}: there are no days of tasks", _database->Place("dailyTasks"));
    _record.Load(*_saveService);
    if (!HasIndex(sets, _record->CurrentDayIndex)) {
        StartDay(0);
    } else if (_timeService->DayUpdated()) {
        // Wraps after the last set: with 7 sets, index 6 gives (6 + 1) % 7 = 0.
        StartDay((_record->CurrentDayIndex + 1) % Count(sets));
    }

    FitProgress();
    Track(
        At(sets, _record->CurrentDayIndex).Tasks, [this]() -> auto& { return _record.Edit().CurrentDayProgresses; });
    _record.OnRestored([this] {
        FitProgress();
        Resume();
    });
}

void DailyTasksService::FitProgress() {
    // A restored record may carry an index that the database does not have.
    if (!HasIndex(_database->dailyTasks, _record->CurrentDayIndex)) return;
    const GameTasks& tasks = At(_database->dailyTasks, _record->CurrentDayIndex).Tasks;
    std::vector<TaskDataContainer>& progress = _record.Edit().CurrentDayProgresses;
    // Only grows: saved entries keep their values, and tasks beyond them start from a default one.
    if (progress.size() < tasks.size()) progress.resize(tasks.size());
}

void DailyTasksService::StartDay(int setIndex) {
    // Replaces the whole record, so the count of opened chests starts afresh too.
    _record.Edit() = {.CurrentDayIndex = setIndex};
    _record.Edit().CurrentDayProgresses.resize(At(_database->dailyTasks, setIndex).Tasks.size());
    _itemService->Remove(KRTags::Items__DailyTasksExp, _itemService->Get(KRTags::Items__DailyTasksExp));
    Save();
}

void DailyTasksService::Save() { _record.Save(); }

void DailyTasksService::ReceiveAllTasks() {
    RewardReceivers granted;
    for (IGameTask* task : GetDayTasks()) {
        if (!IsClaimable(task)) continue;
        // A CountingTask sets the popup to its own rewards when claimed, so the joined list has to
        // be set after the loop.
        task->ClaimRewardReceivers();
        granted.insert(granted.end(), task->GetRewardReceivers().begin(), task->GetRewardReceivers().end());
    }
    // The popup shows the whole of what one claim gave; with nothing claimed it keeps what it had.
    if (!granted.empty()) _rewardService->SetRuntimeReceivers(std::move(granted));
}

int DailyTasksService::GetMaxNeedExperienceCount() const {
    // Takes the last threshold as the largest, so the database has to list them in ascending
    // order.
    return GetNeedExperienceByIndex(Count(_database->chestNeedExperiences) - 1);
}

int DailyTasksService::GetNeedExperienceByIndex(int index) const { return At(_database->chestNeedExperiences, index); }

std::shared_ptr<IRewardReceiver> DailyTasksService::GetChestRewardReceiver(int index) const {
    return At(_database->chestsRewardReceivers, index);
}

void DailyTasksService::ClaimChestsRewards() {
    ClaimReached(KRTags::Items__DailyTasksExp, _database->chestNeedExperiences, _database->chestsRewardReceivers,
                 _record.Edit().CountOfReceivedChests);
    _saveService->Announce("A listener of ChestRewardsReceived", [&] { ChestRewardsReceived.Raise(); });
}

}  // namespace game
