/*
 * Brings enemies and assistants into play when they spawn, and takes the dead out of it.
 * InitEnemySystem turns back on what DeathSystem turned off, since an enemy from the pool may have
 * died before. Among the dead, DeathSystem has to run before EnemyDeathSystem: the latter starts
 * the DeathGraphicTimer that shuts a body out of both filters, so in the other order an enemy
 * would never be knocked over.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/ids/animator_hash_strings.h"
#include "game/ids/tags.h"
#include "game/model/battle/aiming.h"
#include "game/model/battle/death.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/effects/vfx.h"
#include "game/model/guidance/notifications.h"
#include "game/model/levels/level.h"
#include "game/model/movement/movement.h"
#include "game/model/movement/patrol.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/objects/visibility.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/spawning/spawn_points.h"
#include "game/model/squad/squad.h"
#include "game/services/core/event_bus.h"
#include "game/services/core/event_handlers.h"
#include "game/services/core/vibration_service.h"
#include "game/services/level/enemy_service.h"
#include "game/services/level/factories.h"
#include "game/services/meta/stuff_service.h"
#include "game/systems/abilities/effect_views.h"
#include "game/systems/battle/character_set_up.h"
#include "game/systems/battle/combatant_systems.h"
#include "game/systems/battle/requests.h"
#include "game/systems/game_system.h"

namespace game {
namespace {

// Weight and builder change together: a living enemy gets 1 and, if it is to be animated, an
// enabled builder; a dead body gets 0 and a disabled one.
void SetAimRig(Entity entity, float weight, bool enabled) {
    SetAimWeight(entity, weight);
    const auto* rig = entity.TryGet<IKRigRef>();
    if (rig && rig->rigBuilder) rig->rigBuilder->SetEnabled(enabled);
}

// Called at death and again at the next spawn, so no view is carried over from one life to
// another.
void HideEffectViews(Entity entity) {
    ShowEffect<SlowdownEffectView>(entity, false);
    ShowEffect<ArsonEffectView>(entity, false);
    ShowEffect<BleedingEffectView>(entity, false);
}

// The first tag decides the kind. Levels, parameters and kills are all looked up or reported by
// it, so the order of an enemy's tags matters.
const KRTag& KindOf(Entity enemy) { return At(enemy.Get<TagRef>().tags, 0); }

}  // namespace

/// Readies an enemy in the frame of each spawn, so that one from the pool is as good as new.
class InitEnemySystem final : public ArmedSetUpSystem {
    Filter<With<Enemy, SpawnedEvent, Spawned>, Without<Init>> _arrivals{*this};
    KRInject<EnemyService> _enemies{*this};

    void Tick() override {
        for (Entity enemy : _arrivals) {
            // Has to come before ApplyParameters, which reads the EnemyLevel that is set here.
            if (const auto spawner = Unpack(enemy.Get<SpawnedEvent>().ParentPackedEntity)) TakeOrders(enemy, *spawner);
            Revive(enemy);
            ApplyParameters(enemy);
            HideEffectViews(enemy);
            // An enemy with a WeaponContainer must have a weapon hanging on it, or WeaponOf
            // throws.
            if (enemy.Has<WeaponContainer>()) TakeDefaultWeapon(enemy);
        }
    }

    void TakeOrders(Entity enemy, Entity spawner) const {
        if (const auto* zone = spawner.TryGet<PatrolZone>()) {
            enemy.Set(PatrolZone{{}, zone->minDistance, zone->patrolSpeed, PositionOf(spawner), spawner.Pack()});
        }
        if (const auto* level = spawner.TryGet<EnemyLevel>()) {  // A spawner counts from 1.
            // Turns a level counted from 1 into an index from 0 and caps it. With 5 levels, 3
            // gives 2, 9 gives 4, and 0 or less gives 0.
            const int highest = _enemies->GetEnemyLevelsCount(KindOf(enemy));
            enemy.GetOrAdd<EnemyLevel>().value = level->value < 1 ? 0 : std::min(level->value, highest) - 1;
        }
    }

    static void Revive(Entity enemy) {
        // IsVisible outlasts the pool, so no change of visibility may come to switch the rig on.
        SetAimRig(enemy, 1, enemy.Has<IgnoreAnimatorVisibility>() || enemy.Has<IsVisible>());
        Switch<AnimatorRef>(enemy, true);
        Switch<NavMeshAgentRef>(enemy, true);
        if (const auto* agent = enemy.TryGet<NavMeshAgentRef>()) agent->instance->SetStoppingDistance(0);
        // Until something steers it, it stands where it was put.
        if (auto* movement = enemy.TryGet<Movement>()) movement->TargetPosition = PositionOf(enemy);
        Switch<ColliderRef>(enemy, true);

        const auto* drop = enemy.TryGet<SpawnOnDie>();
        if (drop && drop->spawnData.graphicObject) drop->spawnData.graphicObject->SetActive(false);
        // Takes back the dead material that LeaveBody may have asked for in an earlier life.
        RequestMaterial(enemy, KRTags::Material_Type__Default);
    }

    // Each parameter is reset before it is attached, because a pooled enemy may still hold values
    // from another life or level. An enemy without EnemyLevel gets index 0.
    void ApplyParameters(Entity enemy) const {
        const KRTag kind = KindOf(enemy);
        const int level = enemy.Has<EnemyLevel>() ? enemy.Get<EnemyLevel>().value : 0;
        for (int index = 0; index < _enemies->GetParameterCount(kind); ++index) {
            const IParameter* parameter = _enemies->GetParameter(kind, index);
            ParametersFactoryService::ResetParameter(enemy, parameter);
            ParametersFactoryService::AttachParameter(enemy, parameter, level);
        }
    }
};
KR_SYSTEM(InitEnemySystem);

/// A drone is as lucky as the player's gear makes it, and flies free of whoever launched it.
class InitAssistantSystem final : public ArmedSetUpSystem {
    // No spawn event is asked for, so an assistant comes up every frame until something gives it
    // Init. Whatever Tick does must therefore bear repeating. While InitDelayTimer is on it, the
    // assistant waits.
    Filter<With<Assistant, Character, TagRef, Spawned, WeaponContainer>, Without<Init, InitDelayTimer>> _arrivals{
        *this};
    KRInject<KRStuffService> _gear{*this};

    void Tick() override {
        for (Entity assistant : _arrivals) {
            ShareCriticalHits(assistant, *_gear);
            Switch<NavMeshAgentRef>(assistant, true);
            Switch<ColliderRef>(assistant, true);
            ObjectOf(assistant).SetParent(nullptr);
            TakeDefaultWeapon(assistant);
        }
    }
};
KR_SYSTEM(InitAssistantSystem);

/// What every death has in common. It repeats until a later system gives the body its DeathGraphicTimer.
class DeathSystem final : public GameSystem {
    // Indices into the ragdoll's bones. Only these get the impulse; the others are just set loose.
    static constexpr int kStruckBones[] = {0, 5};
    static constexpr float kUpwardImpulse = 30;
    static constexpr float kBackwardImpulse = 1500;

    // A body that is to go at once is skipped, as nobody would see it fall.
    Filter<With<Die, Spawned, DestroySelfRequest>, Without<DeathGraphicTimer, DestroyImmediateSelfRequest>> _dying{
        *this};

    void Tick() override {
        for (Entity body : _dying) {
            Switch<NavMeshAgentRef>(body, false);
            Switch<ColliderRef>(body, false);
            // The death animation needs a running animator. Without one the animator is switched
            // off, so that it does not hold the bones that the ragdoll should move.
            if (body.Has<DeathAnimation>()) {
                body.Get<AnimatorRef>().instance->SetTrigger(AnimatorHashStrings::Death);
            } else {
                Switch<AnimatorRef>(body, false);
            }
            SetAimRig(body, 0, false);
            if (const auto* ragdoll = body.TryGet<Ragdoll>()) KnockOver(*ragdoll);
            if (body.Has<TargetNotification>()) Raise<DeactivateTargetNotificationRequest>(body.Pack());
        }
    }

    static void KnockOver(const Ragdoll& ragdoll) {
        // Throws the body backwards and slightly up: for a parent facing along +z this is 30
        // upwards and -1500 along z.
        const Vec3 impulse = kUp * kUpwardImpulse - ragdoll.parent->Forward() * kBackwardImpulse;
        for (int index = 0; index < Count(ragdoll.bones); ++index) {
            // A kinematic body ignores forces, so this has to come before AddForce.
            ragdoll.bones[index]->SetKinematic(false);
            if (Contains(kStruckBones, index)) ragdoll.bones[index]->AddForce(impulse, ForceMode::Impulse);
        }
    }
};
KR_SYSTEM(DeathSystem);

/// Leaves an enemy's body lying for a while, and counts the kill.
class EnemyDeathSystem final : public GameSystem {
    Filter<With<Enemy, TagRef, Spawned, RendererRef, Die, DestroySelfRequest, DestroyDelayAfterDie>,
           Without<DeathGraphicTimer, DestroyImmediateSelfRequest>>
        _dying{*this};
    KRInject<EnemyService> _enemies{*this};
    KRInject<IVibrationService> _vibration{*this};

    void Tick() override {
        for (Entity enemy : _dying) {
            // Must happen in the frame in which HealthSystem declares death, since its request has
            // no delay and the body would be gone. The timer started here also makes sure that the
            // kill is counted once and not in every frame while the body lies.
            LeaveBody(enemy, enemy.Get<DestroyDelayAfterDie>().Delay);
            HideEffectViews(enemy);
            if (const auto* effects = enemy.TryGet<DeathVFX>()) {
                // The timer goes on the request for the effect, not on the enemy, so the delay
                // holds back the effect alone.
                StartTimer<ActionDelayTimer>(RequestVFX(enemy, effects->SpawnDatas), effects->PlayDelay);
            }
            CountKill(KindOf(enemy));
        }
    }

    // Reports one kill in three ways: to the enemy service, as a vibration, and to whoever handles
    // IEnemyKillHandler.
    void CountKill(KRTag kind) const {
        _enemies->CallEnemyKilled(kind);
        _vibration->PlayVibro(KRTags::Vibration__EnemyDie);
        EventBus::RaiseEvent(&IEnemyKillHandler::HandleEnemyKill, kind);
    }
};
KR_SYSTEM(EnemyDeathSystem);

}  // namespace game
