/*
 * Raises hits, spawns blasts and plays action sounds for the systems derived from BattleSystem.
 * Hurt takes no health itself: it raises a DamageRequest, whose Value DamageSystem later
 * subtracts.
 */
#include "game/systems/battle/battle_system.h"

#include "engine/physics/collider.h"
#include "game/model/effects/sounds.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/parameters/parameters.h"

namespace game {

DamageRequest& BattleSystem::Hurt(Entity victim, float points, Vec3 contactPoint) const {
    DamageRequest& hit = Raise<DamageRequest>(victim.Pack());
    hit.Value = points;
    hit.ContactPoint = contactPoint;
    hit.IsVisualized = true;
    return hit;
}

Entity BattleSystem::SpawnBlast(const KRPrefab& prefab, Vec3 position, Entity source) const {
    const Entity blast = SpawnEntity(prefab, {position, kIdentity});
    // Copied at the spawn, so a later change to the source does not reach the blast. The source
    // must have Damage.
    blast.GetOrAdd<Damage>().value = source.Get<Damage>().value;
    return blast;
}

void BattleSystem::PlayActionSounds(Entity entity) const {
    if (const auto* sounds = entity.TryGet<AudioOnAction>()) PlayAll(sounds->audioTags);
}

Vec3 AimPointOf(Entity target) {
    const auto* collider = target.TryGet<ColliderRef>();
    return collider ? collider->instance->WorldBounds().center : PositionOf(target);
}

}  // namespace game
