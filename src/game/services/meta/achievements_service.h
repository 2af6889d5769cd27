#pragma once

#include "game/model/tasks/task_databases.h"
#include "game/services/meta/task_tracking_service.h"

namespace game {

/// The tasks that last for good.
class AchievementsService final : public TaskTrackingService {
public:
    const TaskList& GetTasks() const { return TrackedTasks(); }
    /// The rewards popup gets all that this call grants.
    void ReceiveAllTasks();

private:
    void Init() override;
    /// Progress is matched by position, so that of a list of another length cannot be trusted.
    void FitProgress();
    void Save() override;

    KRInject<AchievementsDatabase> _database{*this};
    Saved<AchievementsDataContainer> _record{"AchievementsData"};
};

}  // namespace game
