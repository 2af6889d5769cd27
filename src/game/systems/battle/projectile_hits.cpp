/*
 * Decides what a projectile does when it hits, by the components it carries: wound directly, leave
 * a blast, wait for a fuse, or bounce between enemies. Spent projectiles get
 * DestroyImmediateSelfRequest, which the projectile filters exclude, so none acts again before it
 * is gone. Bouncing takes two systems: one hurts the target and asks for a change, the other picks
 * the next target or ends the flight. Explosions get their damage window from the last system.
 */
#include "game/model/battle/death.h"
#include "game/model/battle/hazards.h"
#include "game/model/battle/projectiles.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/effects/sounds.h"
#include "game/model/levels/level.h"
#include "game/model/parameters/parameters.h"
#include "game/model/spawning/spawn_points.h"
#include "game/systems/battle/battle_system.h"
#include "game/systems/battle/projectile_systems.h"
#include "korvane/core/extensions.h"
#include "korvane/physics/contact_events.h"
#include "korvane/physics/trigger_casts.h"

namespace game {
namespace {

template <class... Kind>
using InFlight = With<Projectile, Spawned, Kind...>;

/// The first thing in play that the projectile met in this step. Its trigger's layers decide what that can be.
std::optional<Entity> FirstStruck(Entity projectile) {
    for (PackedEntity other : projectile.Get<KRTrigger3D_Enter>().Other) {
        const auto struck = projectile.GetWorld().Unpack(other);
        // Contacts that are destroyed or not in play are passed over, and the search goes on to
        // the next one.
        if (struck && struck->Has<Spawned>()) return struck;
    }
    return std::nullopt;
}

}  // namespace

/// A bullet hurts one victim per fixed step, who then turns on the shooter.
class ProjectileDirectDamageSystem final : public BattleSystem {
    static constexpr float kGrudgeTime = 3;  // seconds

    // Excluding CollideSpawnData leaves those projectiles to the next system. Otherwise they would
    // wound by touch as well as by their blast.
    Filter<InFlight<DirectDamage, Damage, KRTrigger3D_Enter>, Without<CollideSpawnData, DestroyImmediateSelfRequest>>
        _bullets{*this};

    void Tick() override {
        for (Entity bullet : _bullets) {
            if (const auto victim = FirstStruck(bullet)) Strike(bullet, *victim);
        }
    }

    void Strike(Entity bullet, Entity victim) const {
        const auto& flight = bullet.Get<Projectile>();
        const auto& damage = bullet.Get<Damage>();
        // The wound's position is set back against the flight: a bullet at x = 10 with Direction
        // (1, 0, 0) reports x = 9.
        DamageRequest& hit = Hurt(victim, damage.value, PositionOf(bullet) - flight.Direction);
        hit.IsCritical = bullet.Has<Critical>();
        hit.SourcePackedEntity = damage.SourcePackedEntity;

        // A victim that already has a target, or a grudge still running, is not turned. Further
        // hits therefore neither prolong the grudge nor pass it to another shooter.
        if (!victim.Has<AttackTarget>() && !victim.Has<AttackTargetAggressiveTimer>()) {
            StartTimer<AttackTargetAggressiveTimer>(victim, kGrudgeTime);
            // StartTimer has to come first, as Get needs the component to be there.
            victim.Get<AttackTargetAggressiveTimer>().TargetPackedEntity = flight.ParentPackedEntity;
        }
        // Without CollisionDestroy the bullet flies on and can hurt others in later steps.
        if (bullet.Has<CollisionDestroy>()) bullet.Add<DestroyImmediateSelfRequest>();
    }
};
KR_SYSTEM(ProjectileDirectDamageSystem);

/// A grenade or a rocket leaves the hurting to its explosion.
class ProjectileCollideDamageSystem final : public BattleSystem {
    Filter<InFlight<DirectDamage, CollideSpawnData, Damage, KRTrigger3D_Enter>, Without<DestroyImmediateSelfRequest>>
        _shells{*this};

    void Tick() override {
        for (Entity shell : _shells) {
            // Striking something that is in play is enough. It need not have health.
            if (!FirstStruck(shell)) continue;
            SpawnBlast(shell.Get<CollideSpawnData>().Prefab, PositionOf(shell), shell);
            shell.Add<DestroyImmediateSelfRequest>();
        }
    }
};
KR_SYSTEM(ProjectileCollideDamageSystem);

/// A thrown charge goes off when its fuse has run out, or as soon as it touches anything.
class ProjectileDelayedDamageSystem final : public BattleSystem {
    Filter<InFlight<DelayedDamage, DelaySpawnData, Damage>, Without<DestroyImmediateSelfRequest>> _charges{*this};

    void Tick() override {
        for (Entity charge : _charges) {
            // The first tick only starts the fuse, and a contact in that tick sets nothing off.
            // Init then tells a fuse that has run out from one that was never started, as both
            // lack SpawnDelayTimer.
            if (!charge.Has<Init>()) {
                StartTimer<SpawnDelayTimer>(charge, charge.Get<DelaySpawnData>().Delay);
                charge.Add<Init>();
            } else if (!charge.Has<SpawnDelayTimer>() || charge.Has<KRTrigger3D_Enter>()) {
                SpawnDelayedObject(charge);
                charge.Add<DestroyImmediateSelfRequest>();
            }
        }
    }

    void SpawnDelayedObject(Entity charge) const {
        const auto& payload = charge.Get<DelaySpawnData>();
        const Vec3 position = PositionOf(charge);
        // The main prefab is spawned as a blast of this charge. The additional ones are plain
        // entities at the same spot, unrotated and without a tie to the charge.
        PlayActionSounds(SpawnBlast(payload.Prefab, position, charge));
        for (const KRPrefab& extra : payload.AdditionalPrefabs)
            PlayActionSounds(SpawnEntity(extra, {position, kIdentity}));
    }
};
KR_SYSTEM(ProjectileDelayedDamageSystem);

/// A boomerang hurts its target when it gets there.
class ProjectileBounceDamageSystem final : public BattleSystem {
    static constexpr float kReach = 2;  // metres

    Filter<InFlight<BounceDamage, Damage, BounceMovement, CurrentBoomerangTarget>,
           Without<ChangeBounceTargetRequest, DestroyImmediateSelfRequest>>
        _boomerangs{*this};

    void Tick() override {
        for (Entity boomerang : _boomerangs) {
            const auto target = TargetOf<CurrentBoomerangTarget>(boomerang);
            // Measured on the ground plane, so a boomerang passing 5 m above its target still
            // counts as there.
            if (!target || DistanceXZ(PositionOf(*target), PositionOf(boomerang)) > kReach) continue;
            const auto& damage = boomerang.Get<Damage>();
            PlayActionSounds(boomerang);
            Hurt(*target, damage.value, PositionOf(*target)).SourcePackedEntity = damage.SourcePackedEntity;
            // The filter skips a boomerang with this request, so the same target is not hurt again
            // on the next tick while the boomerang is still within reach.
            boomerang.Add<ChangeBounceTargetRequest>();
        }
    }
};
KR_SYSTEM(ProjectileBounceDamageSystem);

/// Then it flies on to the nearest other enemy, until its bounces are spent.
class ProjectileBounceChangeTargetSystem final : public BattleSystem {
    Filter<InFlight<BounceDamage, BounceMovement, CurrentBoomerangTarget, ChangeBounceTargetRequest>,
           Without<DestroyImmediateSelfRequest>>
        _boomerangs{*this};
    Filter<With<Enemy, Spawned, Init>, Without<Lock, Die>> _enemies{*this};

    void Tick() override {
        for (Entity boomerang : _boomerangs) {
            auto& bounces = boomerang.Get<BounceDamage>();
            // The hit just made is counted before the comparison, so the maximum is the number of
            // hits. From 0 with a maximum of 3, the first two hits send it on and the third ends
            // it.
            ++bounces.CurrentBounceCount;
            const auto next = GetNextBoomerangTargetEntity(boomerang);
            // It also ends early when no other enemy is within range.
            if (next && bounces.CurrentBounceCount < bounces.MaxBounceCount) {
                boomerang.Get<CurrentBoomerangTarget>().TargetPackedEntity = next->Pack();
            } else {
                boomerang.Add<DestroyImmediateSelfRequest>();
            }
        }
    }

    /// Of two that are equally near, the earlier.
    std::optional<Entity> GetNextBoomerangTargetEntity(Entity boomerang) const {
        const auto current = TargetOf<CurrentBoomerangTarget>(boomerang);
        float least = kInfinity;
        std::optional<Entity> nearest;
        for (Entity enemy : _enemies) {
            const float distance = DistanceXZ(PositionOf(boomerang), PositionOf(enemy));
            // The current target is left out, or it would usually be the nearest again. Range is
            // inclusive and measured from where the boomerang is now. For distances 5, 3 and 3 the
            // second enemy wins, as the third is not strictly nearer.
            if (enemy == current || distance > boomerang.Get<Range>().value || distance >= least) continue;
            least = distance;
            nearest = enemy;
        }
        return nearest;
    }
};
KR_SYSTEM(ProjectileBounceChangeTargetSystem);

/// Opens the short window in which an explosion hurts whatever enters it.
class InitExplosionSystem final : public BattleSystem {
    Filter<With<Explosion, AudioOnAction, TemporaryDamage, Spawned>, Without<TemporaryDamageTimer, Init>> _explosions{
        *this};

    void Tick() override {
        for (Entity explosion : _explosions) {
            // The timer marks the window as open, and Init, added below, keeps this system from
            // opening it a second time once the timer is gone.
            StartTimer<TemporaryDamageTimer>(explosion, explosion.Get<TemporaryDamage>().Time);
            // A fixed step may have cast its trigger already; whoever that found would never enter.
            if (auto* trigger = explosion.TryGet<KRTriggerCastEvent>()) trigger->contacts = {};
            PlayOneOf(explosion.Get<AudioOnAction>().audioTags);
            explosion.Add<Init>();
        }
    }
};
KR_SYSTEM(InitExplosionSystem);

}  // namespace game
