/*
 * Helpers for a carrier and the load its DragTarget names: finding the load, posing it, ending the
 * errand.
 */
#include "game/systems/objectives/loads.h"

#include "engine/animation/animator.h"
#include "engine/ecs/world.h"
#include "game/ids/animator_hash_strings.h"
#include "game/model/battle/targeting.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objects/engine_refs.h"

namespace game {

std::optional<Entity> LoadOf(Entity carrier) { return carrier.GetWorld().Unpack(carrier.Get<DragTarget>().Target); }

void SetCarriedPose(Entity load, bool carried) {
    const auto* animator = load.TryGet<AnimatorRef>();
    if (animator) animator->instance->SetBool(AnimatorHashStrings::IsTransportation, carried);
}

// DragTarget goes here, and LoadOf reads it, so a caller that still needs the load must look it up
// first.
void Dismiss(Entity carrier) {
    carrier.GetOrAdd<StopDragRequest>();
    carrier.Delete<DragTarget>();
    carrier.Delete<Saving>();
    carrier.Delete<AttackForbidden>();
}

}  // namespace game
