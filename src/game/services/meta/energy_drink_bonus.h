#pragma once

#include "engine/ecs/world.h"
#include "game/services/meta/reward_service.h"

namespace game {

/// Speeds a player unit up and makes it heal faster while the energy drink works.
void AddEnergyDrinkBonus(Entity unit, const RewardService& rewards);
/// Undoes AddEnergyDrinkBonus; nothing for a unit without the bonus. A parameter rebuild calls it first, so that the
/// drink is put back on the fresh values rather than lost.
void RemoveEnergyDrinkBonus(Entity unit, const RewardService& rewards);

}  // namespace game
