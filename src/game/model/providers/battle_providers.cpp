/*
 * Registers the providers for fighting: enemies and their targets, weapons, projectiles, contact
 * damage, explosions, healing and death. Everything goes into the registry passed in, one family
 * of types to a call. No type here is repeated in the other Add...Providers functions, so look
 * through those lists before adding one.
 */
#include "engine/animation/rig.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/model/battle/aiming.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/battle/hazards.h"
#include "game/model/battle/healing.h"
#include "game/model/battle/melee.h"
#include "game/model/battle/projectiles.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/providers/providers.h"
#include "korvane/ecs/authoring.h"

namespace game {

void AddBattleProviders(TypeRegistry& types) {
    AddProviders<Enemy, EnemyLevel, CanAttackedTarget, FindTargetLayerMask, AttackTargetChecker, CanFollowTarget,
                 MarkerSettings>(types);
    AddProviders<Aim, IKRigRef, StrafeOnAim>(types);
    // Damage, Range, RateOfFire, ReloadTime and ClipSize are not among these;
    // AddCharacterProviders registers them with the other parameters.
    AddProviders<WeaponContainer, WeaponSettings, WeaponGraphic, SFXOnShot, AttackIndicator, AnimationDrivenShooting,
                 MobilityFireAvailable, AutoReload>(types);
    AddProviders<WeaponOwnerLink, HitResult, HitEffectRef, Tool>(types);
    AddProviders<Projectile, LinearMovement, PhysicsMovement, BounceMovement, AnimationMovement, DirectDamage,
                 DelayedDamage, BounceDamage, CollisionDestroy, CollideSpawnData, DelaySpawnData>(types);
    AddProviders<DamageOnContact, TemporaryDamage, DamageOnStay, KillOtherOnContact>(types);
    // Explosion is a different type from Explosive, which AddObjectiveProviders registers next to
    // doors and walls.
    AddProviders<Explosion, Kamikaze, Mine, MineVFXGraphic, DecelerationZone>(types);
    // HealthBar is here, but Health and HealthRefill are registered with the characters.
    AddProviders<MedicineChest, MedicalDevice, HealthBar>(types);
    AddProviders<DeathAnimation, CharacterDeathEffect, DestroyDelayAfterDie, Ragdoll>(types);
}

}  // namespace game
