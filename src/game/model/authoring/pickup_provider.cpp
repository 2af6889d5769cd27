/*
 * Brings a pickup back to idle, either on request or when its object is reset by the pool, which
 * also restores its scale and collider.
 */
#include "game/model/authoring/pickup_provider.h"

#include "engine/physics/collider.h"
#include "game/model/objects/engine_refs.h"
#include "korvane/ecs/object_refs.h"

namespace game {

void CancelPickup(Entity pickup) {
    pickup.Get<Pickup>().IsPickup = false;
    if (auto* countdown = pickup.TryGet<TrackablePickupTimer>()) countdown->IsCanceled = true;
}

void PickupProvider::PoolReset() {
    const std::optional<Entity> pickup = GetEntity();
    if (!pickup) return;
    CancelPickup(*pickup);
    // TransformRef must be present here, whereas a pickup without a ColliderRef is accepted.
    GetObject().SetLocalScale(pickup->Get<TransformRef>().InitialScale);
    if (const auto* collider = pickup->TryGet<ColliderRef>()) collider->instance->SetEnabled(true);
}

}  // namespace game
