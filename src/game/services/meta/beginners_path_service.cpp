/*
 * On start, unlocks at most one more day of tasks and then tracks the tasks of the unlocked days.
 * The list of days is filled in day order, so one index finds both a day's tasks and its saved
 * progress. Unlocking has to come before tracking, or the day just opened would have no list.
 * Rewards for experience are claimed apart from the tasks, with their count in the same record.
 */
#include "game/services/meta/beginners_path_service.h"

#include <algorithm>

#include "engine/core/list.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "game/ids/tags.h"
#include "game/services/core/time_service.h"
#include "game/services/meta/reward_service.h"

namespace game {
BeginnersPathService::BeginnersPathService() : _database(*this), _timeService(*this) {}

void BeginnersPathService::Init() {
    _record.Load(*_saveService, BeginnersPathDataContainer::StartingAt(_timeService->GetLatestNow()));
    // An index of -1 means that no day has been unlocked yet, so the first day opens even when the
    // time service reports no new one.
    const bool isNewDay = _timeService->DayUpdated() || _record->CurrentDayIndex == -1;
    if (isNewDay) UnlockDay();
    if (!isNewDay || !IsDisabled()) TrackUnlockedDays();
    _record.OnRestored([this] { Resume(); });
    _isInitialized = true;
}

void BeginnersPathService::UnlockDay() {
    BeginnersPathDataContainer& record = _record.Edit();
    // Raised before IsDisabled is asked, which therefore judges the new day: -1 becomes 0 on the
    // first start.
    ++record.CurrentDayIndex;
    // Counts the days that have progress, not the calendar: with two of them nextDay is 2, and the
    // third day is added with one blank entry for each task.
    const int nextDay = Count(record.DaysProgresses);
    if (!IsDisabled() && HasIndex(_database->dayTasks, nextDay)) {
        record.DaysProgresses.emplace_back(At(_database->dayTasks, nextDay).Tasks.size());
    }
    Save();
}

void BeginnersPathService::TrackUnlockedDays() {
    // The shorter list sets the limit, since a save may hold more or fewer days than the database.
    for (std::size_t day = 0; day < std::min(_database->dayTasks.size(), _record->DaysProgresses.size()); ++day) {
        _days.push_back(Track(
            _database->dayTasks[day].Tasks, [ this, day ]() -> auto& {
                // Looked up anew at each call, because a restored record may hold fewer days than
                // were tracked; the missing ones are added blank.
                std::vector<std::vector<TaskDataContainer>>& days = _record.Edit().DaysProgresses;
                if (days.size() <= day) days.resize(day + 1);
                return days[day];
            }));
    }
}

void BeginnersPathService::Save() { _record.Save(); }

TimeSpan BeginnersPathService::GetRemainingTime() const { return _timeService->GetTimeUntil(_record->DeadLineDate); }

const TaskList* BeginnersPathService::GetTasksOnDayIndex(int dayIndex) const {
    return HasIndex(_days, dayIndex) ? &At(_days, dayIndex) : nullptr;
}

bool BeginnersPathService::CheckCompletedTaskByDayIndex(int dayIndex) const {
    const TaskList* tasks = GetTasksOnDayIndex(dayIndex);
    return tasks && std::ranges::any_of(*tasks, IsClaimable);
}

void BeginnersPathService::ReceiveAllTasks() {
    RewardReceivers granted;
    for (IGameTask* task : TrackedTasks()) {
        if (!IsClaimable(task)) continue;
        Log::Info("{0} {1}", task->GetNeedValue(), TypeName(typeid(*task)));
        task->ClaimRewardReceivers();
        granted.insert(granted.end(), task->GetRewardReceivers().begin(), task->GetRewardReceivers().end());
    }
    if (!granted.empty()) _rewardService->SetRuntimeReceivers(std::move(granted));  // as the daily tasks do
}

void BeginnersPathService::SelectDay(int dayIndex) {
    _selectedDayIndex = dayIndex;
    DayUpdated.Raise();
}

int BeginnersPathService::GetMaxNeedExperienceCount() const {
    // Takes the last entry for the highest, so the table has to be in ascending order.
    return GetNeedExperienceByIndex(Count(_database->needRewardsExperiences) - 1);
}

int BeginnersPathService::GetNeedExperienceByIndex(int index) const {
    return At(_database->needRewardsExperiences, index);
}

std::shared_ptr<IRewardReceiver> BeginnersPathService::GetRewardReceiver(int index) const {
    return At(_database->rewardsReceivers, index);
}

void BeginnersPathService::ClaimRewards() {
    ClaimReached(KRTags::Items__BeginnersPathExp, _database->needRewardsExperiences, _database->rewardsReceivers,
                 _record.Edit().CountOfReceivedRewards);
    _saveService->Announce("A listener of RewardsReceived", [&] { RewardsReceived.Raise(); });
}

}  // namespace game
