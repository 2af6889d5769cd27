#include "game/services/meta/daily_tasks_service.h"

#include "engine/core/list.h"
#include "game/ids/tags.h"
#include "game/services/core/time_service.h"
#include "game/services/meta/reward_service.h"

namespace game {
namespace {

constexpr std::string_view kSaveKey = "DailyTasksData";

}  // namespace

DailyTasksService::DailyTasksService() : _database(*this), _timeService(*this) {}

void DailyTasksService::Init() {
    const std::vector<DayTasks>& sets = _database->dailyTasks;
    if (sets.empty()) Fail("{}: there are no days of tasks", _database->Place("dailyTasks"));
    _record = _saveService->Load<DailyTasksDataContainer>(kSaveKey);
    if (!HasIndex(sets, _record.CurrentDayIndex)) {
        StartDay(0);
    } else if (_timeService->DayUpdated()) {
        StartDay((_record.CurrentDayIndex + 1) % Count(sets));
    }

    const GameTasks& tasks = At(sets, _record.CurrentDayIndex).Tasks;
    if (_record.CurrentDayProgresses.size() < tasks.size()) _record.CurrentDayProgresses.resize(tasks.size());
    Track(tasks, _record.CurrentDayProgresses);
}

void DailyTasksService::StartDay(int setIndex) {
    _record = {.CurrentDayIndex = setIndex};
    _record.CurrentDayProgresses.resize(At(_database->dailyTasks, setIndex).Tasks.size());
    _itemService->Remove(KRTags::Items__DailyTasksExp, _itemService->Get(KRTags::Items__DailyTasksExp));
    Save();
}

void DailyTasksService::Save() { _saveService->Save(kSaveKey, _record); }

void DailyTasksService::ReceiveAllTasks() {
    RewardReceivers granted;
    for (IGameTask* task : GetDayTasks()) {
        if (!IsClaimable(task)) continue;
        task->ClaimRewardReceivers();
        granted.insert(granted.end(), task->GetRewardReceivers().begin(), task->GetRewardReceivers().end());
    }
    // The popup shows the whole of what one claim gave; with nothing claimed it keeps what it had.
    if (!granted.empty()) _rewardService->SetRuntimeReceivers(std::move(granted));
}

int DailyTasksService::GetMaxNeedExperienceCount() const {
    return GetNeedExperienceByIndex(Count(_database->chestNeedExperiences) - 1);
}

int DailyTasksService::GetNeedExperienceByIndex(int index) const { return At(_database->chestNeedExperiences, index); }

std::shared_ptr<IRewardReceiver> DailyTasksService::GetChestRewardReceiver(int index) const {
    return At(_database->chestsRewardReceivers, index);
}

void DailyTasksService::ClaimChestsRewards() {
    ClaimReached(KRTags::Items__DailyTasksExp, _database->chestNeedExperiences, _database->chestsRewardReceivers,
                 _record.CountOfReceivedChests);
    ChestRewardsReceived.Raise();
}

}  // namespace game
