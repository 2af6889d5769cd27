#pragma once

#include <vector>

#include "game/model/tasks/game_task.h"
#include "korvane/core/database.h"

namespace game {

class AchievementsDatabase final : public KRDatabase {
public:
    GameTasks tasks;  ///< Changing their number wipes every player's progress in them.
    KR_FIELDS(tasks);

    std::string Title() const override { return "Achievements"; }
};

class DailyTasksDatabase final : public KRDatabase {
public:
    std::vector<int> chestNeedExperiences;  ///< Ascending.
    RewardReceivers chestsRewardReceivers;  ///< One for each of those.
    std::vector<DayTasks> dailyTasks;       ///< The sets take turns, a day each.
    KR_FIELDS(chestNeedExperiences, chestsRewardReceivers, dailyTasks);

    std::string Title() const override { return "Daily Tasks"; }
};

class BeginnersPathDatabase final : public KRDatabase {
public:
    int maxDayIndex = 0;
    std::vector<int> needRewardsExperiences;  ///< Ascending.
    RewardReceivers rewardsReceivers;         ///< One for each of those.
    std::vector<DayTasks> dayTasks;
    KR_FIELDS(maxDayIndex, needRewardsExperiences, rewardsReceivers, dayTasks);

    std::string Title() const override { return "Beginners Path"; }
};

}  // namespace game
