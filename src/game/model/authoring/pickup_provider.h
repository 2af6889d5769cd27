#pragma once

#include "game/model/objectives/pickups.h"
#include "korvane/ecs/authoring.h"

namespace game {

/// Makes a pickup idle and cancels its countdown, which ends at its next step.
void CancelPickup(Entity pickup);

/// "_Pickup". However far its collection had got, a pooled pickup comes back idle, whole and ready to be found.
class PickupProvider final : public KRComponent<Pickup>, public IKRPoolReset {
    void PoolReset() override;
};

}  // namespace game
