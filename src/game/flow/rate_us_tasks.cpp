#include "game/flow/rate_us_tasks.h"

#include "engine/assets/type_registry.h"
#include "game/services/core/review_service.h"
#include "game/services/core/save_service.h"
#include "korvane/graph_tasks/graph_task.h"

namespace game {
namespace {

/// True once the rate-us screen has shown, whatever the player answered.
class IsRateUsCompleteConditionTask final : public KRConditionTask {
    KRInject<ISaveService> _saves{*this};

    bool OnCheck() override { return _saves->Has(kRateUsSaveKey); }
};

}  // namespace

void RegisterRateUsTasks(TypeRegistry& types) { types.Add<IsRateUsCompleteConditionTask>(); }

}  // namespace game
