#include "game/flow/level_modify_tasks.h"

#include "engine/assets/type_registry.h"
#include "game/services/level/level_service.h"
#include "korvane/graph_tasks/graph_task.h"

namespace game {
namespace {

/// Whether the selected level has a modifier of that tag, such as an alarm or a boss.
class SelectedLevelHasModifyConditionTask final : public KRConditionTask {
    KRInject<IKRLevelService> _levels{*this};
    Parameter<KRTag> _modifyTag;
    KR_FIELDS(Required(_modifyTag));

    bool OnCheck() override { return _levels->HasModifySelected(_modifyTag.Get()); }
};

/// Whether a boss level lies at or after the current level.
class IsBossAheadConditionTask final : public KRConditionTask {
    KRInject<IKRLevelService> _levels{*this};

    bool OnCheck() override { return _levels->GetNearestBossLevel(_levels->GetCurrentLevel()) >= 0; }
};

}  // namespace

void RegisterLevelModifyTasks(TypeRegistry& types) {
    types.Add<SelectedLevelHasModifyConditionTask, IsBossAheadConditionTask>();
}

}  // namespace game
