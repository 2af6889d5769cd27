#pragma once

#include "game/model/battle/damage.h"
#include "game/systems/game_system.h"

namespace game {

/// A system that hurts somebody.
class BattleSystem : public GameSystem {
protected:
    /// Raises a hit that is shown, has no attacker and is not critical, and returns it to be adjusted.
    DamageRequest& Hurt(Entity victim, float points, Vec3 contactPoint) const;

    /// Spawns an explosion or a zone that hurts as hard as `source` does. Nobody gets the credit.
    Entity SpawnBlast(const KRPrefab& prefab, Vec3 position, Entity source) const;

    /// Every sound of the entity's AudioOnAction, if it has one.
    void PlayActionSounds(Entity entity) const;
};

/// The middle of its collider, or else its position.
Vec3 AimPointOf(Entity target);

}  // namespace game
