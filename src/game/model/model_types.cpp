/*
 * Fills one type registry with the model's component providers, the plans of levels and of the
 * map, and a few authorings, handing the same registry to one function after another.
 */
#include "game/model/model_types.h"

#include "engine/assets/type_registry.h"
#include "game/model/authoring/animation_event_authoring.h"
#include "game/model/authoring/trigger_cast_activator_provider.h"
#include "game/model/plans/plan_types.h"
#include "game/model/providers/providers.h"

namespace game {

void RegisterModelTypes(TypeRegistry& types) {
    AddCharacterProviders(types);
    AddBattleProviders(types);
    AddAbilityProviders(types);
    AddLevelProviders(types);
    AddObjectiveProviders(types);
    AddPresentationProviders(types);
    RegisterLevelPlan(types);
    RegisterLevelsMapPlan(types);
    // These six are named one by one, as they come from the authoring headers and not through a
    // group's function.
    types.Add<SendRequestHitAvailableStatusAnimEventAuthoring, SendRequestHitNonAvailableStatusAnimEventAuthoring,
              SendRequestShotAvailableStatusAnimEventAuthoring, SwingToolStartEventAuthoring,
              SwingToolCompleteEventAuthoring, KRTriggerCastActivatorProvider>();
}

}  // namespace game
