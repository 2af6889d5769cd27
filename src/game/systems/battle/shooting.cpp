/*
 * Carries a shot from the trigger to the projectile. Two systems decide when a shooter pulls the
 * trigger, one by a cooldown and one by its animation, and both raise a ShotRequest; a third
 * checks weapon, target, range and clip, and then spawns the volley. A spent clip, or a low one
 * after a pause, leads to StartReload, whose WeaponReloadTimer keeps both triggers still while it
 * is present. The last system watches that same timer to drive the animator and the sound, so the
 * others need not call it.
 */
#include "game/model/battle/shooting.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "game/ids/animator_hash_strings.h"
#include "game/ids/tags.h"
#include "game/model/battle/aiming.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/battle/projectiles.h"
#include "game/model/battle/targeting.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/services/core/random_service.h"
#include "game/systems/battle/battle_system.h"
#include "game/systems/battle/shooting_systems.h"
#include "korvane/core/extensions.h"

namespace game {
namespace {

constexpr float kReloadClipTime = 3.09f;  // seconds, as the clip is authored
constexpr float kReloadExitTime = 0.25f;  // seconds, of the transition out of it

void StartReload(Entity shooter) {
    StartTimer<WeaponReloadTimer>(shooter, shooter.Get<ReloadTime>().value + kReloadExitTime);
    // currentValue counts the volleys fired, not those left, so zero means a full clip. It is
    // reset at the start of the reload; the timer, not this count, holds the fire meanwhile.
    shooter.Get<ClipSize>().currentValue = 0;
}

}  // namespace

/// Pulls the trigger at the weapon's rate. A target out of range still spends the cooldown.
class ShotCooldownHandlerSystem final : public GameSystem {
    static constexpr float kRecoilHeight = 1;  // metres

    Filter<With<WeaponContainer, AimedOnTarget, Spawned>,
           Without<Die, WeaponReloadTimer, AttackCooldown, AnimationDrivenShooting>>
        _shooters{*this};

    void Tick() override {
        for (Entity shooter : _shooters) {
            // The value is the time between shots, not a number of shots per second: 0.5 means two
            // shots a second.
            const float interval = shooter.Get<RateOfFire>().value;
            // AttackCooldown keeps the shooter out of the filter, so the next request has to wait
            // until that component is gone.
            StartTimer<AttackCooldown>(shooter, interval);
            if (const auto* rig = shooter.TryGet<IKRigRef>()) Recoil(rig->bodyTarget, interval * 0.5f);
            Raise<ShotRequest>(shooter.Pack());
        }
    }

    /// Only upwards: aiming brings the target back.
    static void Recoil(Ref<SceneObject> bodyTarget, float seconds) {
        if (!bodyTarget) return;
        Tween::Move(bodyTarget, Tween::Y, bodyTarget->Position().y + kRecoilHeight, seconds).Ease(Ease::InOutExpo);
    }
};
KR_SYSTEM(ShotCooldownHandlerSystem);

/// Pulls the trigger when the attack animation says so.
class ShotAnimationHandlerSystem final : public GameSystem {
    Filter<With<WeaponContainer, AimedOnTarget, Spawned, AnimationDrivenShooting, ShotAvailableStatusRequest>,
           Without<Die, WeaponReloadTimer>>
        _shooters{*this};

    void Tick() override {
        // No cooldown is started here: each tick that finds ShotAvailableStatusRequest on the
        // shooter raises one shot.
        for (Entity shooter : _shooters) Raise<ShotRequest>(shooter.Pack());
    }
};
KR_SYSTEM(ShotAnimationHandlerSystem);

/// Fires a volley at the shooter's target, or starts a reload when the clip is spent.
class ShotRequestHandlerSystem final : public GameSystem {
    static constexpr float kScatter = 3;  // metres, to each side of the aim point

    Filter<With<ShotRequest>> _requests{*this};

    void Tick() override {
        for (Entity request : _requests) {
            if (const auto shooter = TargetOf<ShotRequest>(request)) Shoot(*shooter);
        }
    }

    // Each early return drops the request without touching the clip. Range is tested before the
    // clip, so a target out of range does not set off a reload either.
    void Shoot(Entity shooter) const {
        const auto weapon = Unpack(shooter.Get<WeaponContainer>().CurrentWeaponPackedEntity);
        const auto target = TargetOf<AttackTarget>(shooter);
        if (!weapon || !target) return;

        const Vec3 aimPoint = AimPointOf(*target);
        if (DistanceXZ(aimPoint, PositionOf(shooter)) > shooter.Get<Range>().value) return;

        const auto& clip = shooter.Get<ClipSize>();
        // The request that finds the clip spent starts the reload and fires nothing. With a value
        // of 3, three requests fire and the fourth reloads.
        if (clip.currentValue >= clip.value) return StartReload(shooter);
        FireVolley(shooter, weapon->Get<WeaponSettings>(), aimPoint);
    }

    void FireVolley(Entity shooter, const WeaponSettings& weapon, Vec3 aimPoint) const {
        const auto* heavy = shooter.TryGet<ProjectileOverride>();
        const int count = shooter.Get<ProjectileCountPerShot>().Count;
        const Vec3 muzzle = weapon.shootPoint->Position();
        for (int index = 0; index < count; ++index) {
            // The fan is laid around each projectile's own scattered direction, so the spacing
            // between neighbours is not exact.
            const float yaw = FanYaw(shooter.Get<SpreadAngle>().Angle, index, count);
            // Scatter is a distance, not an angle, so it matters more at close quarters: 3 metres
            // aside is about 27 degrees at 6 metres, but under 6 degrees at 30.
            const Vec3 direction = AngleAxis(yaw, kUp) * Normalized(Scattered(aimPoint) - muzzle);
            const KRPrefab& prefab = heavy ? heavy->ProjectilePrefab : weapon.projectilePrefab;
            const Entity projectile = SpawnEntity(prefab, {muzzle, LookRotation(direction)});
            // The volley's damage is shared out, so more projectiles do not mean more damage: 60
            // over three gives 20 each, before criticals.
            Launch(projectile, shooter, direction, VolleyDamage(shooter) / static_cast<float>(count));
        }

        if (const auto* sound = shooter.TryGet<SFXOnShot>()) PlaySound(sound->SFXTag);
        // A volley costs one unit of the clip, however many projectiles it has.
        ++shooter.Get<ClipSize>().currentValue;
        // This has to follow the loop, since the choice of prefab and VolleyDamage both read the
        // override. Deleting it here limits it to one volley.
        shooter.Delete<ProjectileOverride>();
    }

    static Vec3 Scattered(Vec3 point) {
        point.x += RandomService::Range(-kScatter, kScatter);
        point.z += RandomService::Range(-kScatter, kScatter);
        return point;
    }

    /// Degrees, evenly across the spread.
    static float FanYaw(float spread, int index, int count) {
        // A spread of 30 with three projectiles gives -15, 0 and 15. A single one flies straight,
        // which also avoids dividing by zero.
        return count == 1 ? 0 : -spread / 2 + static_cast<float>(index) * spread / static_cast<float>(count - 1);
    }

    static float VolleyDamage(Entity shooter) {
        const auto* bonus = shooter.TryGet<DamageBonus>();
        const auto* heavy = shooter.TryGet<ProjectileOverride>();
        // The override's percentage is added to the bonus coefficient, not multiplied with it: 1.5
        // and 50 percent make 2, so a base damage of 40 becomes 80.
        return ((bonus ? bonus->Coefficient : 1) + (heavy ? heavy->DamagePercent : 0) * 0.01f) *
               shooter.Get<Damage>().value;
    }

    static void Launch(Entity projectile, Entity shooter, Vec3 direction, float damage) {
        auto& flight = projectile.Get<Projectile>();
        flight.Direction = direction;
        flight.ParentPackedEntity = shooter.Pack();
        // Rolled for each projectile, so one volley can mix critical and normal hits. A
        // CriticalValue of 50 turns 20 damage into 30.
        if (RollsCritical(shooter)) {
            damage *= 1 + shooter.Get<CriticalValue>().value * 0.01f;
            projectile.Add<Critical>();
        }
        projectile.Set(Damage{.value = damage, .SourcePackedEntity = shooter.Pack()});
        StartTimer<InitDelayTimer>(projectile, flight.DelayToInit);
    }

    static bool RollsCritical(Entity shooter) {
        const auto* chance = shooter.TryGet<CriticalChance>();
        // A chance of 25 passes when the random number is 0.25 or less. The test for CriticalValue
        // also protects Launch, which reads that component without checking.
        return chance && shooter.Has<CriticalValue>() && chance->Value >= RandomService::GetFloat() * 100;
    }
};
KR_SYSTEM(ShotRequestHandlerSystem);

/// Tops up a clip that runs low once the fight has paused.
class AutoReloadSystem final : public GameSystem {
    Filter<With<AutoReload, ClipSize, ReloadTime, Spawned>, Without<WeaponReloadTimer, Die>> _shooters{*this};

    void Tick() override {
        for (Entity shooter : _shooters) {
            auto& reload = shooter.Get<AutoReload>();
            if (shooter.Has<AimedOnTarget>()) {
                // Any tick with aim restarts the wait, so DelayWithoutAim has to pass in one
                // unbroken stretch.
                reload.CurrentDelay = 0;
                continue;
            }
            reload.CurrentDelay += Time::Delta();
            if (reload.CurrentDelay >= reload.DelayWithoutAim &&
                RunsLow(shooter.Get<ClipSize>(), reload.PercentToReload)) {
                StartReload(shooter);
                reload.CurrentDelay = 0;
            }
        }
    }

    static bool RunsLow(const ClipSize& clip, float share) {
        // The share is that of the volleys left: 24 fired out of 30 leaves 0.2. An untouched clip
        // does not count as low, whatever the share.
        return clip.currentValue > 0 &&
               static_cast<float>(clip.value - clip.currentValue) / static_cast<float>(clip.value) <= share;
    }
};
KR_SYSTEM(AutoReloadSystem);

/// Shows and sounds a reload. "IsReloading" is true for one pass, which is enough to enter the state.
class CharacterReloadWeaponAnimationSystem final : public GameSystem {
    Filter<With<Character, AnimatorRef, ReloadTime, Init, Spawned>, Without<Die>> _characters{*this};

    void Tick() override {
        for (Entity character : _characters) {
            const bool reloads = character.Has<WeaponReloadTimer>();
            // Reloading outlives the one pass of the animator flag and stays until the timer is
            // gone. Without it, Begin would run again and again during a single reload.
            if (character.Has<Reloading>()) {
                character.Get<AnimatorRef>().instance->SetBool(AnimatorHashStrings::IsReloading, false);
                if (!reloads) character.Delete<Reloading>();
            } else if (reloads) {
                Begin(character);
            }
        }
    }

    void Begin(Entity character) const {
        Animator& animator = *character.Get<AnimatorRef>().instance;
        // Fits the clip and its exit into ReloadTime: 3.34 seconds of animation in a ReloadTime of
        // 1.67 play at double speed.
        const float speed = (kReloadExitTime + kReloadClipTime) / character.Get<ReloadTime>().value;
        character.Add<Reloading>();
        animator.SetBool(AnimatorHashStrings::IsReloading, true);
        animator.SetFloat(AnimatorHashStrings::ReloadingSpeed, speed);
        PlaySound(KRTags::Audio__Reloading);
    }
};
KR_SYSTEM(CharacterReloadWeaponAnimationSystem);

}  // namespace game
