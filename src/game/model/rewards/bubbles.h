#pragma once

#include "game/ids/namespace.h"
#include "korvane/ecs/marks.h"

namespace game {

struct GoldWeaponRewardProgression {
    bool IsClaimed = false;
};

struct RecoverHealthRewardProgression {
    bool IsClaimed = false;
    float HealthPercentToNotify = 0;  ///< The part of its health, from 0 to 1, at which the player gets the offer.
};

struct EnergyDrinkRewardProgression {
    bool IsClaimed = false;
};

/// On a player unit, while the drink works on it.
struct EnergyDrinkBonus : IKRPoolRemove {};

/// Until the drink wears off.
struct DeactivateDelay : IKREcsTimer {};

struct DeactivateEnergyDrinkRequest : IKREcsRequest {};

}  // namespace game
