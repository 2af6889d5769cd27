/*
 * Puts the energy drink's effects on a unit and takes them off again: a speed factor, a refill
 * amount and visible trails. The EnergyDrinkBonus component marks a unit that has them.
 */
#include "game/services/meta/energy_drink_bonus.h"

#include <algorithm>

#include "engine/render/trail_renderer.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/rewards/bubbles.h"

namespace game {
namespace {

void SetTrails(Entity unit, bool enabled) {
    if (const auto* trails = unit.TryGet<CharacterMoveTrail>()) {
        for (const Ref<TrailRenderer>& trail : trails->Values) {
            if (trail) trail->SetEnabled(enabled);
        }
    }
}

}  // namespace

// Call it on a unit without the bonus: a second call would multiply the speed again, while one
// removal divides it once.
void AddEnergyDrinkBonus(Entity unit, const RewardService& rewards) {
    if (auto* speed = unit.TryGet<MoveSpeed>()) speed->value *= rewards.GetSpeedIncreaseCoefficient();
    SetTrails(unit, true);
    unit.GetOrAdd<HealthRefill>().value += rewards.GetRefillIncreaseCoefficient();
    unit.GetOrAdd<EnergyDrinkBonus>();
}

void RemoveEnergyDrinkBonus(Entity unit, const RewardService& rewards) {
    if (!unit.Has<EnergyDrinkBonus>()) return;
    if (auto* speed = unit.TryGet<MoveSpeed>()) speed->value /= rewards.GetSpeedIncreaseCoefficient();
    SetTrails(unit, false);
    if (auto* refill = unit.TryGet<HealthRefill>()) {
        // The component stays, at 0 or above, even if the refill was lowered meanwhile.
        refill->value = std::max(refill->value - rewards.GetRefillIncreaseCoefficient(), 0.0f);
    }
    unit.Delete<EnergyDrinkBonus>();
}

}  // namespace game
