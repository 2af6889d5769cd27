/*
 * Drives a melee rush as a small state machine kept in components and timers on the holder.
 * Activation swaps the weapon, forbids normal attacks and starts the duration timer; then a target
 * is picked, the holder runs to it, winds up and lands a strike, and the search begins again. The
 * rush ends when its time is up or no enemy is near, and the closing system restores the gun and
 * starts the cooldown. Each system's filter recognises its phase by which timers and markers are
 * present or absent, so adding or removing one changes which system acts next.
 */
#include <optional>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/particle_system.h"
#include "game/ids/animator_hash_strings.h"
#include "game/model/abilities/strikes.h"
#include "game/model/abilities/support.h"
#include "game/model/battle/death.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/levels/level.h"
#include "game/model/movement/movement.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/spawning/spawn_points.h"
#include "game/systems/abilities/active_systems.h"
#include "game/systems/game_system.h"
#include "korvane/physics/trigger_casts.h"

namespace game {
namespace {

constexpr float kStrikeReach = 5;   // metres, along the ground
constexpr float kSearchMargin = 5;  // metres beyond the holder's range

// Used for both the search and the strike reach, so height differences do not count in either.
float GroundDistance(Entity a, Entity b) { return Length(Flat(PositionOf(a) - PositionOf(b))); }

/// Puts the gun away for the rush weapon, or back.
void Arm(Entity holder, Entity gun, bool rushing) {
    // Either object may be absent, and the other one is still switched.
    if (const auto& weapon = holder.Get<FreshmeatWeapon>().Object) weapon->SetActive(rushing);
    if (const auto* object = gun.TryGet<GameObjectRef>(); object && object->instance)
        object->instance->SetActive(!rushing);
}

void EndInvulnerability(Entity holder) { holder.Delete<InvulnerabilityDuration>(); }

}  // namespace

/// Runs a rushing holder at its target, or holds it where it stands between two.
class FreshmeatMovementSystem final : public GameSystem {
    static constexpr float kSpeedUp = 1.5f;
    // Has to stay below kStrikeReach: a holder that stopped more than 5 metres away would never be
    // close enough to start a strike.
    static constexpr float kStoppingDistance = 3;  // metres
    static constexpr float kTurnRate = 10;

    Filter<With<FreshmeatMovement, Movement, Character, NavMeshAgentRef, Spawned>, Without<Die>> _runners{*this};

    void Tick() override {
        for (Entity runner : _runners) {
            NavMeshAgent& agent = *runner.Get<NavMeshAgentRef>().instance;
            const float speed = runner.Get<MoveSpeed>().value;
            // This is the gap between a strike and the next pick. Normal speed returns, and the
            // holder's own position as destination keeps it in place.
            if (!runner.Has<FreshmeatTarget>()) {
                agent.SetSpeed(speed);
                runner.Get<Movement>().TargetPosition = PositionOf(runner);
                continue;
            }
            const auto target = TargetOf<FreshmeatTarget>(runner);
            if (!target) continue;
            // Worked out from MoveSpeed on each tick, not from the agent's last speed, so the
            // factor does not pile up: 4 gives 6 each time.
            agent.SetSpeed(speed * kSpeedUp);
            agent.SetStoppingDistance(kStoppingDistance);
            runner.Get<Movement>().TargetPosition = PositionOf(*target);
            auto& look = runner.GetOrAdd<LookAtDirection>();
            look.Direction = PositionOf(*target) - PositionOf(runner);
            look.AccelerationRotation = kTurnRate;
        }
    }
};
KR_SYSTEM(FreshmeatMovementSystem);

/// Starts a rush when an idle holder gets a target: rush weapon out, invulnerable for the whole rush.
class ActivateFreshmeatAbilitySystem final : public GameSystem {
    // The rush's own leftovers are excluded along with its timers, so a new rush waits until the
    // previous one has been cleared away and its cooldown is over.
    Filter<With<FreshmeatAbilityData, Spawned, Init, AttackTarget>,
           Without<FreshmeatDurationTimer, FreshmeatCooldownTimer, FreshmeatAttackTimer, FreshmeatMovement,
                   FreshmeatTarget, Die>>
        _holders{*this};

    void Tick() override {
        for (Entity holder : _holders) {
            const auto& ability = holder.Get<FreshmeatAbilityData>();
            holder.Delete<AttackTarget>();
            // Besides the ban, this marks the holder as rushing: the strike systems and the
            // closing system require it.
            holder.GetOrAdd<AttackForbidden>();
            // Done here as well because Arm is reached only when there is a gun to put away.
            if (const auto& weapon = holder.Get<FreshmeatWeapon>().Object) weapon->SetActive(true);
            if (const auto gun = Unpack(holder.Get<WeaponContainer>().CurrentWeaponPackedEntity))
                Arm(holder, *gun, true);
            // The shield may have asked for invulnerability in this frame already.
            auto& request = holder.GetOrAdd<InvulnerabilityRequest>();
            request.Duration = ability.Duration;
            request.EnableInvulnerabilityEffect = true;
            // Set explicitly, since a request that was already there may name a target.
            request.TargetPackedEntity = {};
            if (const auto* sound = holder.TryGet<FreshmeatActivateSound>()) PlaySound(sound->SFXTag);
            // Opens the search for targets, which requires this timer.
            StartTimer<FreshmeatDurationTimer>(holder, ability.Duration);
        }
    }
};
KR_SYSTEM(ActivateFreshmeatAbilitySystem);

/// Picks the nearest enemy for the next strike; with none near, the rush is over.
class FreshmeatFindTargetSystem final : public GameSystem {
    // A strike drops its target at once, but the attack timer still runs, so the next pick waits
    // until the strike window has closed.
    Filter<With<FreshmeatAbilityData, Range, Spawned, Init, FreshmeatDurationTimer>,
           Without<FreshmeatTarget, FreshmeatCooldownTimer, FreshmeatPreparationTimer, FreshmeatAttackTimer, Die>>
        _holders{*this};
    Filter<With<Enemy, Health, Spawned, Init>, Without<Lock, Die>> _enemies{*this};

    void Tick() override {
        for (Entity holder : _holders) {
            if (const auto enemy = Nearest(holder)) {
                holder.Add<FreshmeatTarget>().TargetPackedEntity = enemy->Pack();
                // The movement marker may remain from the previous strike, while the target
                // cannot, as the filter excludes it.
                holder.GetOrAdd<FreshmeatMovement>();
                continue;
            }
            holder.Delete<FreshmeatMovement>();
            // Dropping the timer early lets DeactivateFreashmeatSystem see the rush as finished,
            // return the gun and start the cooldown.
            holder.Delete<FreshmeatDurationTimer>();
            EndInvulnerability(holder);
        }
    }

    std::optional<Entity> Nearest(Entity holder) const {
        std::optional<Entity> nearest;
        float best = holder.Get<Range>().value + kSearchMargin;
        for (Entity enemy : _enemies) {
            const float distance = GroundDistance(holder, enemy);
            // The limit itself is included: with a range of 10, an enemy at exactly 15 metres is
            // accepted if none was found before. Between equally near enemies the first one met
            // wins.
            if (distance > best || (nearest && distance == best)) continue;
            nearest = enemy;
            best = distance;
        }
        return nearest;
    }
};
KR_SYSTEM(FreshmeatFindTargetSystem);

/// Winds a strike up once the target is within reach, or lets a fallen target go.
class HandleApplyFreshmeatSystem final : public GameSystem {
    static constexpr float kStrikeWindow = 1;  // seconds

    // Requires the duration timer, so no new strike is wound up after the rush time has run out.
    Filter<With<FreshmeatAbilityData, Spawned, Init, FreshmeatMovement, FreshmeatTarget, AttackForbidden, AnimatorRef,
                FreshmeatWeapon, WeaponContainer, FreshmeatDurationTimer>,
           Without<FreshmeatCooldownTimer, FreshmeatPreparationTimer, FreshmeatAttackTimer, Die>>
        _holders{*this};

    void Tick() override {
        for (Entity holder : _holders) {
            const auto target = TargetOf<FreshmeatTarget>(holder);
            if (!target) continue;
            // A target that has left Spawned counts as fallen too, even without Die.
            if (!target->Has<Die>() && target->Has<Spawned>()) {
                if (GroundDistance(holder, *target) > kStrikeReach) continue;
                holder.Get<AnimatorRef>().instance->SetTrigger(AnimatorHashStrings::MeleeAttack);
                StartTimer<FreshmeatPreparationTimer>(holder, holder.Get<FreshmeatAbilityData>().PreparationTime);
                // Both timers start together, so the strike can land only in what the window
                // leaves after the preparation: a PreparationTime of 0.4 leaves 0.6 seconds.
                // PreparationTime must therefore stay below kStrikeWindow.
                StartTimer<FreshmeatAttackTimer>(holder, kStrikeWindow);
                continue;
            }
            // With both markers gone the search can pick another enemy while the duration timer
            // lasts.
            holder.Delete<FreshmeatMovement>();
            holder.Delete<FreshmeatTarget>();
            EndInvulnerability(holder);
        }
    }
};
KR_SYSTEM(HandleApplyFreshmeatSystem);

/// Lands a wound-up strike: a short-lived damage zone in front of the holder.
class HandleFreshmeatDamageSystem final : public GameSystem {
    static constexpr float kZoneAhead = 2;  // metres

    // Matches between the end of the preparation and the end of the strike window. The duration
    // timer is not required, so a strike already wound up still lands when the rush time ends in
    // between.
    Filter<With<FreshmeatAbilityData, Spawned, Init, FreshmeatMovement, FreshmeatTarget, AttackForbidden, AnimatorRef,
                FreshmeatWeapon, FreshmeatAttackTimer>,
           Without<FreshmeatCooldownTimer, FreshmeatPreparationTimer, Die>>
        _holders{*this};

    void Tick() override {
        for (Entity holder : _holders) {
            const auto target = TargetOf<FreshmeatTarget>(holder);
            if (!target) continue;
            if (const auto& particles = holder.Get<FreshmeatWeapon>().Particles) particles->Play();
            if (!Strike(holder, *target)) continue;
            // Makes the strike land once, because the filter needs a target; otherwise a zone
            // would appear on each tick of the window.
            holder.Delete<FreshmeatTarget>();
        }
    }

    /// False when the zone came without an entity: the holder tries again.
    bool Strike(Entity holder, Entity target) const {
        const auto& ability = holder.Get<FreshmeatAbilityData>();
        // For a holder at the origin and a target 4 metres along x, the zone appears at x = 2.
        const Vec3 position = PositionOf(holder) + Normalized(PositionOf(target) - PositionOf(holder)) * kZoneAhead;
        const Ref<SceneObject> zone =
            _pools->Spawn(ability.EffectPrefab, {.Position = position, .Rotation = kIdentity});
        // No object at all counts as done, so the target is dropped and the strike is not
        // repeated.
        if (!zone) return true;
        const auto entity = EntityOf(*zone);
        if (!entity) return false;
        entity->GetOrAdd<Damage>().value = ability.Damage;
        entity->GetOrAdd<KRTrigger3D_Active>();
        return true;
    }
};
KR_SYSTEM(HandleFreshmeatDamageSystem);

/// Ends a rush: the gun comes back and the cooldown starts. Also tidies a holder that left its pool mid-rush.
class DeactivateFreashmeatSystem final : public GameSystem {
    // Waits for the attack and preparation timers as well, so a strike under way is finished
    // before the gun comes back.
    Filter<With<FreshmeatAbilityData, Spawned, Init, AttackForbidden, FreshmeatWeapon>,
           Without<FreshmeatDurationTimer, FreshmeatAttackTimer, FreshmeatCooldownTimer, FreshmeatPreparationTimer>>
        _holders{*this};
    Filter<With<FreshmeatAbilityData, SpawnedEvent, FreshmeatWeapon, WeaponContainer>> _respawned{*this};

    void Tick() override {
        for (Entity holder : _holders) {
            const auto gun = Unpack(holder.Get<WeaponContainer>().CurrentWeaponPackedEntity);
            if (!gun) continue;
            Arm(holder, *gun, false);
            StartTimer<FreshmeatCooldownTimer>(holder, holder.Get<FreshmeatAbilityData>().Cooldown);
            holder.Delete<FreshmeatTarget>();
            holder.Delete<FreshmeatMovement>();
            // Also takes the holder out of this filter, so the rush is closed once.
            holder.Delete<AttackForbidden>();
        }
        for (Entity holder : _respawned) {
            // Hides the rush weapon even when no gun can be found, as Arm is then not called.
            if (const auto& weapon = holder.Get<FreshmeatWeapon>().Object) weapon->SetActive(false);
            if (const auto gun = Unpack(holder.Get<WeaponContainer>().CurrentWeaponPackedEntity))
                Arm(holder, *gun, false);
            // Timers left from the earlier life would make the holder look as if it were still
            // rushing. The cooldown timer is left alone here.
            holder.Delete<FreshmeatDurationTimer>();
            holder.Delete<FreshmeatPreparationTimer>();
            holder.Delete<FreshmeatAttackTimer>();
        }
    }
};
KR_SYSTEM(DeactivateFreashmeatSystem);

}  // namespace game
