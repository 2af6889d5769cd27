#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/date_time.h"
#include "game/ids/namespace.h"

namespace game {

// The saved records of tasks. Progress is matched to the database's tasks by position.

struct TaskDataContainer {
    int CurrentValue = 0;
    bool IsRewardReceived = false;
    KR_FIELDS(CurrentValue, IsRewardReceived);
};

struct AchievementsDataContainer {
    std::vector<TaskDataContainer> TaskDataContainers;
    KR_FIELDS(TaskDataContainers);
};

struct DailyTasksDataContainer {
    int CurrentDayIndex = -1;  ///< -1 before the first start.
    int CountOfReceivedChests = 0;
    std::vector<TaskDataContainer> CurrentDayProgresses;
    KR_FIELDS(CurrentDayIndex, CountOfReceivedChests, CurrentDayProgresses);
};

struct BeginnersPathDataContainer {
    static constexpr int kDaysToDeadline = 14;

    static BeginnersPathDataContainer StartingAt(DateTime now) { return {now, now.AddDays(kDaysToDeadline)}; }

    DateTime FirstLaunchDate;
    DateTime DeadLineDate;
    int CurrentDayIndex = -1;  ///< The last day that is unlocked; -1 before the first start.
    int CountOfReceivedRewards = 0;
    std::vector<std::vector<TaskDataContainer>> DaysProgresses;  ///< One list for each unlocked day.
    KR_FIELDS(FirstLaunchDate, DeadLineDate, CurrentDayIndex, CountOfReceivedRewards, DaysProgresses);
};

}  // namespace game
