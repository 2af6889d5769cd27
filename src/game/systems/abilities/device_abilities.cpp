/*
 * Runs the abilities of the squad that put something into the level: a medical device, a quake, a
 * drone and a bouncing blade. On each tick a system goes over the holders that its filter lets
 * through, spawns the prefab and copies the ability's numbers onto it. Most progress lives in
 * components on the holder: a cooldown or delay timer takes it out of the filter until the timer
 * is gone, and EarthquakeActivated hands a quake from one system to the next. The device, the
 * quake and the blade also announce their use on the event bus.
 */
#include <array>

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/tween.h"
#include "game/model/abilities/strikes.h"
#include "game/model/abilities/support.h"
#include "game/model/abilities/throws.h"
#include "game/model/battle/death.h"
#include "game/model/battle/healing.h"
#include "game/model/battle/projectiles.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/spawning/spawn_points.h"
#include "game/model/squad/squad.h"
#include "game/services/core/event_bus.h"
#include "game/services/core/event_handlers.h"
#include "game/systems/abilities/active_systems.h"
#include "game/systems/game_system.h"
#include "korvane/ecs/lifecycle.h"

namespace game {
namespace {

// Carries no detail of which ability it was, so listeners can only count uses. Call it once for
// each use: a quake announces its wind-up and not the blast as well.
void AnnounceAbilityUse() { EventBus::RaiseEvent(&IComradeAbilityUseHandler::HandleComradeAbilityUse); }

}  // namespace

/// Throws a medical device to the player, which heals from a second after the drop on.
class DropMedicalDeviceAbilitySystem final : public GameSystem {
    static constexpr float kFlightTime = 0.5f, kHealDelay = 1;  // seconds
    static constexpr float kPeak = 9, kAhead = 3;               // metres

    // AttackTarget limits the drops to holders that have a target, though the device goes to the
    // player and not to that target.
    Filter<With<MedicalDropAbilityData, Spawned, Init, AttackTarget>, Without<DropDelayTimer, Die>> _holders{*this};
    Filter<With<Player, CanControl, Spawned, Init>> _players{*this};
    std::array<Vec3, 2> _path;

    void Tick() override {
        for (Entity holder : _holders) {
            const auto player = _players.First();
            // The delay timer has not been started yet, so the holder tries again on the next
            // tick.
            if (!player) continue;
            const auto& ability = holder.Get<MedicalDropAbilityData>();
            const Entity device =
                SpawnEntity(ability.DropPrefab, {.Position = PositionOf(holder), .Rotation = kIdentity});
            Fly(ObjectOf(device), ObjectOf(*player));
            // Counted from the throw: the flight takes the first half second, so healing begins
            // half a second after the landing.
            StartTimer<HealDelayTimer>(device, kHealDelay);
            device.Get<AutoDestroy>().delay = ability.DestroyDelay;
            AnnounceAbilityUse();
            StartTimer<DropDelayTimer>(holder, ability.DropDelay);
        }
    }

    void Fly(SceneObject& device, const SceneObject& player) {
        const Vec3 from = device.Position(), to = player.Position();
        // From (0, 0, 0) to a player at (10, 0, 0) who faces along z, the points are (5, 9, 0) and
        // (10, 0, 3): over the middle, then down ahead of the player. Both are fixed at the throw,
        // so a player who moves on is not followed.
        _path = {from + (to - from) * 0.5f + kUp * kPeak, to + player.Forward() * kAhead};
        Tween::Path(device, _path, kFlightTime).Ease(Ease::Linear).StopOnRelease(device);
    }
};
KR_SYSTEM(DropMedicalDeviceAbilitySystem);

/// Starts the wind-up of a quake once the holder's target is near enough.
class ActivateEarthquakeAbilitySystem final : public GameSystem {
    Filter<With<EarthquakeAbilityData, Spawned, Init, AttackTarget>,
           Without<EarthquakeActivated, EarthquakeCooldownTimer, EarthquakeDurationTimer, Die>>
        _holders{*this};

    void Tick() override {
        for (Entity holder : _holders) {
            const auto target = TargetOf<AttackTarget>(holder);
            if (!target) continue;
            const auto& ability = holder.Get<EarthquakeAbilityData>();
            // Measured on the flattened offset. The limit itself counts as near: with a Range of
            // 5, a target 3 along and 4 across is exactly 5 away and starts the quake.
            if (Length(Flat(PositionOf(holder) - PositionOf(*target))) > ability.Range) continue;
            // The marker and the timer belong together. ApplyEarthquakeAbilitySystem waits for a
            // holder with the marker and without the timer, so the marker alone would set the
            // quake off with no wind-up.
            holder.GetOrAdd<EarthquakeActivated>();
            StartTimer<EarthquakeDurationTimer>(holder, ability.Duration);
            AnnounceAbilityUse();
        }
    }
};
KR_SYSTEM(ActivateEarthquakeAbilitySystem);

/// Sets the quake off at the holder when the wind-up is over.
class ApplyEarthquakeAbilitySystem final : public GameSystem {
    static constexpr Vec3 kLift{0, 2, 0};

    // AttackTarget is not asked for, so a quake that has been wound up goes off even if the target
    // is lost meanwhile. A holder that dies first does not set it off.
    Filter<With<EarthquakeAbilityData, Spawned, Init, EarthquakeActivated>,
           Without<EarthquakeCooldownTimer, EarthquakeDurationTimer, Die>>
        _holders{*this};

    void Tick() override {
        for (Entity holder : _holders) {
            const auto& ability = holder.Get<EarthquakeAbilityData>();
            // Were the marker left, the quake would go off again after the cooldown; without the
            // cooldown, a new wind-up could begin at once.
            holder.Delete<EarthquakeActivated>();
            StartTimer<EarthquakeCooldownTimer>(holder, ability.Cooldown);
            // Uses the place where the holder stands now, which may differ from where the wind-up
            // began.
            const Entity quake =
                SpawnEntity(ability.EarthquakePrefab, {.Position = PositionOf(holder) + kLift, .Rotation = kIdentity});
            quake.GetOrAdd<Damage>().value = ability.Damage;
        }
    }
};
KR_SYSTEM(ApplyEarthquakeAbilitySystem);

/// Brings the holder's drone into the level with it, set up from the ability.
class SpawnDroneSystem final : public GameSystem {
    // SpawnedEvent ties this to the holder's arrival. There is no timer here to hold the system
    // back, so Spawned alone would bring another drone on every tick.
    Filter<With<DroneAbilityData, Comrade, SpawnedEvent, Spawned>, Without<Die>> _holders{*this};
    Filter<With<Player, Character, Spawned>> _players{*this};

    void Tick() override {
        for (Entity holder : _holders) {
            const auto player = _players.First();
            // The drone's formation is built around the player, so a missing one is an error here
            // and not a reason to wait.
            if (!player) Fail("No player entity found");
            const auto& ability = holder.Get<DroneAbilityData>();
            const Vec3 position = PositionOf(holder);
            const Entity drone = SpawnEntity(ability.DronePrefab, {.Position = position, .Rotation = kIdentity});
            auto& formation = drone.Get<Comrade>();
            // Keeps the holder's direction from the player at twice the distance: an offset of (1,
            // 0, -2) becomes (2, 0, -4).
            formation.offsetToPlayer = holder.Get<Comrade>().offsetToPlayer * 2.0f;
            formation.PlayerPackedEntity = player->Pack();
            // Sets the maximum and the current value together, so the drone starts at full health.
            drone.Get<Health>().maxValue = drone.Get<Health>().value = ability.Health;
            if (const auto* agent = drone.TryGet<NavMeshAgentRef>(); agent && agent->instance) {
                // The agent is switched off before the drone is placed, and nothing in this system
                // switches it on again.
                agent->instance->SetEnabled(false);
            }
            ObjectOf(drone).SetPosition(position);
            Equip(drone, ability);
        }
    }

    static void Equip(Entity drone, const DroneAbilityData& ability) {
        drone.Get<MoveSpeed>().value = ability.Speed;
        drone.Get<Range>().value = ability.Range;
        // The search radius equals the firing range, so the drone does not look for targets that
        // it cannot reach. This component may be absent; the others are expected on the prefab.
        if (auto* search = drone.TryGet<FindTargetRange>()) search->radius = ability.Range;
        drone.Get<Damage>().value = ability.Damage;
        drone.Get<RateOfFire>().value = ability.RateOfFire;
        drone.Get<ClipSize>().value = ability.ClipSize;
    }
};
KR_SYSTEM(SpawnDroneSystem);

/// The drones do not outlive a fallen holder.
class KillDroneAfterDeathOwnerSystem final : public GameSystem {
    Filter<With<DroneAbilityData, Spawned, Init, Die>> _fallen{*this};
    Filter<With<Assistant, Health, Spawned, Init>, Without<Die>> _assistants{*this};

    void Tick() override {
        if (_fallen.IsEmpty()) return;
        // Health below zero stands for the kill; the Die component is left to other code. A fallen
        // holder can match for several ticks, and the filter's Without<Die> passes over assistants
        // that are already dying.
        for (Entity assistant : _assistants) assistant.Get<Health>().value = -1;
    }
};
KR_SYSTEM(KillDroneAfterDeathOwnerSystem);

/// Throws a blade from the holder's gun that cuts its way from target to target.
class ActivateCuttingBoomerangAbilitySystem final : public GameSystem {
    Filter<With<CuttingBoomerangAbilityData, Spawned, Init, AttackTarget, WeaponContainer>,
           Without<CuttingBoomerangCooldownTimer, Die>>
        _holders{*this};

    void Tick() override {
        for (Entity holder : _holders) {
            const auto target = TargetOf<AttackTarget>(holder);
            const auto weapon = Unpack(holder.Get<WeaponContainer>().CurrentWeaponPackedEntity);
            // Leaves before the sound and the cooldown, so a holder without a living target or a
            // usable weapon loses nothing and tries again on the next tick.
            if (!target || target->Has<Die>() || !weapon || !weapon->Has<WeaponSettings>()) continue;
            const auto& ability = holder.Get<CuttingBoomerangAbilityData>();
            PlaySound(holder.Get<CuttingBoomerangSFX>().AudioTag);
            const Vec3 muzzle = weapon->Get<WeaponSettings>().shootPoint->Position();
            const Entity blade = SpawnEntity(ability.ProjectilePrefab, {.Position = muzzle, .Rotation = kIdentity});
            // The blade gets its own copy of the target, so it keeps its course when the holder
            // turns to another.
            blade.GetOrAdd<CurrentBoomerangTarget>().TargetPackedEntity = holder.Get<AttackTarget>().TargetPackedEntity;
            blade.GetOrAdd<Damage>().value = ability.Damage;
            blade.Get<Projectile>().Speed = ability.Speed;
            auto& bounces = blade.Get<BounceDamage>();
            bounces.MaxBounceCount = ability.Bounces;
            // The count starts from 0 for each blade, whatever the prefab holds, so that all the
            // ability's bounces are available.
            bounces.CurrentBounceCount = 0;
            StartTimer<CuttingBoomerangCooldownTimer>(holder, ability.Cooldown);
            AnnounceAbilityUse();
        }
    }
};
KR_SYSTEM(ActivateCuttingBoomerangAbilitySystem);

}  // namespace game
