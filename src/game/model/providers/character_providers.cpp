/*
 * Registers the providers for what characters are made of: their parameters, the marks that tell
 * them apart, the squad, movement and patrols. Types with fields and bare marks go through the
 * same template, as StuffRef and the empty Player show.
 */
#include "engine/animation/rig.h"
#include "engine/render/trail_renderer.h"
#include "game/model/movement/movement.h"
#include "game/model/movement/patrol.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/providers/providers.h"
#include "game/model/squad/entry.h"
#include "game/model/squad/squad.h"
#include "korvane/ecs/authoring.h"

namespace game {

void AddCharacterProviders(TypeRegistry& types) {
    AddProviders<Health, HealthRefill, MoveSpeed, Acceleration, AngularSpeed, Damage, DamageMultiplier, CriticalChance,
                 CriticalValue, Range, FindTargetRange, AttackSpeed, RateOfFire, ReloadTime, ClipSize,
                 ProjectileCountPerShot, SpreadAngle, AddItemOnDie, SpawnOnDie>(types);
    // Input and LockInputTimer are declared in the same header as these but are not registered
    // here. CharacterMoveTrail refers to TrailRenderer, whose header is included above and not by
    // player.h itself.
    AddProviders<Character, Player, PlayerSpawnPoint, CanControl, CharacterVisual, StuffRef, StuffVisual,
                 CharacterMoveTrail>(types);
    AddProviders<Comrade, ComradeRef, ComradePreview, Assistant, WeaponlessData, ComradeHelicopterSpawner,
                 HelicopterTargetPoint>(types);
    // TacticIKRigRef is separate from IKRigRef, which AddBattleProviders registers with aiming.
    AddProviders<SquadEntryPointsHolder, ComradeEntryPoint, TacticalData, TacticIKRigRef>(types);
    AddProviders<Movement, LookGoal, OffMeshLinkMovement>(types);
    AddProviders<PatrolZone, BoundsRef, PatrolPath, IdleZone, IdleTimer, ChasePlayer>(types);
}

}  // namespace game
