/*
 * Runs a boss's teleport, its vanishing that ends in phantoms, and its dash. The states are
 * components on the boss: a filter picks the bosses in one state, and the system's pass adds and
 * deletes components to hand them on. A wait is a timer component that keeps the boss out of a
 * filter for as long as it is there; these systems put the timers on but do not take them off.
 * Teleporting is held back while the phantom skill prepares or has the boss away, whereas the dash
 * filters look at neither skill. A boss with Die enters no further step, except that a dash is
 * still brought to its end.
 */
#include "game/model/boss/skills.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/ids/animator_hash_strings.h"
#include "game/model/abilities/hit_effects.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/levels/level.h"
#include "game/model/movement/movement.h"
#include "game/model/movement/patrol.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/spawning/spawn_points.h"
#include "game/services/core/random_service.h"
#include "game/services/level/enemy_service.h"
#include "game/services/level/vfx_service.h"
#include "game/systems/boss/boss_systems.h"
#include "game/systems/game_system.h"

// The three skills of a boss, each a small state machine that runs for as long as its component is on the boss.
// A skill's first pass on a fresh component only arms its first wait.

namespace game {
namespace {

constexpr float kSkillVfxHeight = 2;  // metres above the boss
constexpr float kDashLead = 5;        // metres of destination ahead of the running boss
constexpr float kDashTurnRate = 10;
constexpr float kNoDirection = 0.00001f;  // metres

using Teleporters = Filter<With<TeleportSkillComponent, Spawned, korvane::Init>,
                           Without<TeleportDelay, SpawnPhantomsPreparing, SpawnPhantomsDisappearing, Die>>;
using PhantomsWaiting =
    Filter<With<SpawnPhantomsSkillComponent, Spawned, korvane::Init>,
           Without<SpawnPhantomsPreparing, SpawnPhantomsDisappearing, SpawnPhantomActionTime, Lock, Die>>;
using PhantomsPreparing = Filter<With<SpawnPhantomsSkillComponent, Spawned, korvane::Init, SpawnPhantomsPreparing>,
                                 Without<SpawnPhantomsDisappearing, SpawnPhantomActionTime, Lock, Die>>;
using PhantomsAway =
    Filter<With<SpawnPhantomsSkillComponent, SpawnPhantomPoints, Spawned, korvane::Init, SpawnPhantomsDisappearing>,
           Without<SpawnPhantomsPreparing, SpawnPhantomActionTime, Die>>;
using DashReady = Filter<With<DashSkillComponent, AnimatorRef, Spawned, DashDamageZone, NavMeshAgentRef>,
                         Without<DashDelay, DashActivated, DashDurationTimer, DashPreparationTime, Die>>;
using DashWoundUp = Filter<With<DashSkillComponent, AnimatorRef, Spawned, DashDamageZone, DashActivated,
                                DashDurationTimer, DashPreparationTime>,
                           Without<DashDelay, Die>>;
using DashRunning = Filter<With<DashActivated, Movement, Character, NavMeshAgentRef, Spawned>, Without<DashDelay, Die>>;
using DashOver = Filter<With<DashActivated, AnimatorRef, Spawned>, Without<DashDurationTimer>>;

/// A slowdown scales the speed while it lasts; the dash keeps the speed without it.
float SlowdownOf(Entity boss) {
    const auto* slowdown = boss.TryGet<SlowdownEffect>();
    // A coefficient of zero or less counts as no slowdown, because the start of a dash divides by
    // this value.
    return slowdown && slowdown->Coefficient > 0 ? slowdown->Coefficient : 1;
}

// An empty reference is passed over, so callers may hand on an effect object that was not set.
void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

/// Never to the point it stands on; all draws of a frame on that point postpone the teleport by a frame.
class TeleportSystem final : public GameSystem {
    // Leaves out a boss that prepares phantoms or is away, so that a boss with both skills does
    // not jump from the spot where it has to reappear.
    Teleporters _bosses{*this};
    Filter<With<TeleportTargetPoint>> _points{*this};
    KRInject<VFXService> _vfx{*this};

    void Tick() override {
        for (Entity boss : _bosses) {
            auto& skill = boss.Get<TeleportSkillComponent>();
            if (!skill.IsInitialized) {
                boss.Add<TeleportDelay>().Timer = skill.Delay;
                skill.IsInitialized = true;
            } else if (const auto point = DrawPoint(skill.LastPointEntity)) {
                Teleport(boss, skill, *point);
            }
        }
    }

    // Draws as often as there are points, with repeats possible, and takes the first that is not
    // the last one used. With 3 points and even draws, all three hit the last one 1 time in 27,
    // and the result is empty. With no points, or only the last one, it is empty each time. Tick
    // then adds no delay, which is why the boss tries again on the next pass.
    std::optional<Entity> DrawPoint(PackedEntity last) const {
        std::vector<Entity> points;
        for (Entity point : _points) points.push_back(point);
        for (std::size_t draw = 0; draw < points.size(); ++draw) {
            const Entity drawn = points[RandomService::Range(0, static_cast<int>(points.size()) - 1)];
            if (drawn.Pack() != last) return drawn;
        }
        return std::nullopt;
    }

    void Teleport(Entity boss, TeleportSkillComponent& skill, Entity point) const {
        // Has to come before the move, since it reads the position that the boss is leaving.
        _vfx->PlayVFX(skill.DisappearVfxTag, PositionOf(boss) + kUp * kSkillVfxHeight);
        const Vec3 arrival = PositionOf(point);
        ObjectOf(boss).SetPosition(arrival);
        // The agent is warped to the same point as the object, so that the two do not disagree
        // about where the boss is.
        if (const auto* agent = boss.TryGet<NavMeshAgentRef>()) agent->instance->Warp(arrival);
        _vfx->PlayVFX(skill.AppearVfxTag, arrival + kUp * kSkillVfxHeight);
        // Kept on the boss's own skill, so each boss avoids only its own last point and two bosses
        // may pick the same one.
        skill.LastPointEntity = point.Pack();
        boss.Add<TeleportDelay>().Timer = skill.Delay;
        PlaySound(skill.TeleportSFXTag);
    }
};
KR_SYSTEM(TeleportSystem);

/// Waiting, then preparing: the boss stops fighting.
class SpawnPhantomsPreparingStateSystem final : public GameSystem {
    // All three phantom filters leave out SpawnPhantomActionTime, and each pass adds it, so a boss
    // takes one step and then waits. With a CommonDelay of 10, a PreparingDelay of 2 and a
    // DisappearingTime of 3, the first phantoms come after 10 + 2 + 3 = 15, and later groups 15
    // apart.
    PhantomsWaiting _bosses{*this};
    KRInject<VFXService> _vfx{*this};

    void Tick() override {
        for (Entity boss : _bosses) {
            auto& skill = boss.Get<SpawnPhantomsSkillComponent>();
            if (!skill.IsInitialized) {
                boss.Add<SpawnPhantomActionTime>().Timer = skill.CommonDelay;
                skill.IsInitialized = true;
                continue;
            }
            _vfx->PlayVFX(skill.VfxPreparingTag, PositionOf(boss));
            boss.Add<SpawnPhantomsPreparing>();
            boss.Add<SpawnPhantomActionTime>().Timer = skill.PreparingDelay;
            boss.Delete<AttackTarget>();
            boss.Delete<ChasePlayer>();
            // Stays on through the next state, until the return deletes it. GetOrAdd is for
            // components that may already be on the boss; Add is for those that the filter has
            // ruled out.
            boss.GetOrAdd<AttackForbidden>();
            PlaySound(skill.SfxPreparingTag);
        }
    }
};
KR_SYSTEM(SpawnPhantomsPreparingStateSystem);

/// Preparing, then away: hidden and out of reach.
class SpawnPhantomsDisappearingStateSystem final : public GameSystem {
    PhantomsPreparing _bosses{*this};
    KRInject<VFXService> _vfx{*this};

    void Tick() override {
        for (Entity boss : _bosses) {
            const auto& skill = boss.Get<SpawnPhantomsSkillComponent>();
            // The two state components must not stay on together: each phantom filter rules out at
            // least one of them, so a boss with both would match none and be stuck.
            boss.Delete<SpawnPhantomsPreparing>();
            boss.Add<SpawnPhantomsDisappearing>();
            boss.GetOrAdd<Lock>();
            ObjectOf(boss).SetActive(false);
            _vfx->PlayVFX(skill.VfxDisappearTag, PositionOf(boss) + kUp * kSkillVfxHeight);
            boss.Add<SpawnPhantomActionTime>().Timer = skill.DisappearingTime;
        }
    }
};
KR_SYSTEM(SpawnPhantomsDisappearingStateSystem);

/// Away, then back where it vanished with a full group of phantoms, and waiting again.
class SpawnPhantomsSpawningStateSystem final : public GameSystem {
    // Lock is not ruled out here as it is in the two filters before, because the previous state
    // put it on and the boss could not come back otherwise. SpawnPhantomPoints is asked for only
    // at this step, so a boss with this skill has to carry it.
    PhantomsAway _bosses{*this};
    KRInject<VFXService> _vfx{*this};
    KRInject<EnemyService> _enemies{*this};

    void Tick() override {
        for (Entity boss : _bosses) {
            const auto& skill = boss.Get<SpawnPhantomsSkillComponent>();
            boss.Delete<SpawnPhantomsDisappearing>();
            boss.Delete<Lock>();
            boss.Delete<AttackForbidden>();
            ObjectOf(boss).SetActive(true);
            _vfx->PlayVFX(skill.VfxDisappearTag, PositionOf(boss) + kUp * kSkillVfxHeight);
            SpawnPhantoms(skill, boss.Get<SpawnPhantomPoints>());
            // The next wait counts from the return; whether the phantoms still live plays no part.
            boss.Add<SpawnPhantomActionTime>().Timer = skill.CommonDelay;
            PlaySound(skill.SfxPhantomSpawnTag);
        }
    }

    // Places one enemy at each point, with the point's position and rotation. An empty list gives
    // no phantoms, and the boss returns all the same.
    void SpawnPhantoms(const SpawnPhantomsSkillComponent& skill, const SpawnPhantomPoints& points) const {
        const KRPrefab phantom = _enemies->GetEnemyPrefab(skill.EnemySpawnTag);
        for (const Ref<SceneObject>& point : points.Points) {
            const Entity enemy = SpawnEntity(phantom, {.Position = point->Position(), .Rotation = point->Rotation()});
            enemy.Add<SpawnedEvent>();
            // Written over whatever level the prefab brings, so phantoms have the level that the
            // skill names.
            enemy.GetOrAdd<EnemyLevel>().value = skill.EnemyLevel;
            _vfx->PlayVFX(skill.VfxPhantomSpawnTag, point->Position());
        }
    }
};
KR_SYSTEM(SpawnPhantomsSpawningStateSystem);

/// The wind-up: the boss stands, its damage zone hurts, and the run's direction is fixed on the player.
class StartDashSkillHandlerSystem final : public GameSystem {
    DashReady _bosses{*this};
    Filter<With<Player, Character, Movement, Spawned>, Without<Die>> _players{*this};

    void Tick() override {
        for (Entity boss : _bosses) {
            auto& skill = boss.Get<DashSkillComponent>();
            if (!skill.IsInitialized) {
                boss.Add<DashPreparationTime>().Timer = skill.DashDelay + skill.DashPreparationDelay;
                skill.IsInitialized = true;
            } else {
                Start(boss, skill);
            }
        }
    }

    // Sets three timers that all count from this moment. With a DashDelay of 6, a
    // DashPreparationDelay of 1 and a DashDuration of 2, the wind-up takes 1, the run ends at 1 +
    // 2 = 3 and the next dash may start at 6 + 1 = 7. If the run outlasts DashPreparationTime,
    // DashDurationTimer and DashActivated still hold the next dash back.
    void Start(Entity boss, const DashSkillComponent& skill) const {
        Animator& animator = *boss.Get<AnimatorRef>().instance;
        // Clears a stop that the animator has not used up, which could otherwise cut the new dash
        // short.
        animator.ResetTrigger(AnimatorHashStrings::StopDash);
        animator.SetTrigger(AnimatorHashStrings::StartDash);
        auto& dash = boss.Add<DashActivated>();
        boss.Add<DashDurationTimer>().Timer = skill.DashPreparationDelay + skill.DashDuration;
        dash.TargetDirection = DirectionToPlayer(PositionOf(boss));
        auto& speed = boss.Get<MoveSpeed>();
        // Saved without the slowdown, which may change during the dash. A speed of 2 under a
        // coefficient of 0.5 is saved as 4; the end gives back 4 if the slowdown is over, or 4 *
        // 0.5 = 2 if it still holds.
        dash.SavedMovementSpeed = speed.value / SlowdownOf(boss);
        speed.value = skill.DashSpeed;
        boss.Delete<AttackTarget>();
        // The zone and the effect may be gone with the player's stand, when the mission ended on this frame.
        if (const Ref<SceneObject>& object = boss.Get<DashDamageZone>().Instance) {
            if (const auto zone = EntityOf(*object)) zone->GetOrAdd<TemporaryDamageTimer>().Timer = skill.DashDuration;
        }
        const auto* effects = boss.TryGet<DashEffectRef>();
        if (effects && effects->PreparationEffectObject) SetShown(effects->PreparationEffectObject, true);
        NavMeshAgent& agent = *boss.Get<NavMeshAgentRef>().instance;
        agent.ResetPath();
        // Holds the boss still for the wind-up although MoveSpeed has the dash's speed already.
        // DashMovementSystem passes that speed to the agent once DashDelay is gone.
        agent.SetSpeed(0);
        boss.Add<DashDelay>().Timer = skill.DashPreparationDelay;
        boss.Add<DashPreparationTime>().Timer = skill.DashDelay + skill.DashPreparationDelay;
    }

    // Zero when there is no living player or the boss stands on the player, as so short an offset
    // has no usable direction. The dash then still runs its time, but with the boss's own position
    // as its destination.
    Vec3 DirectionToPlayer(Vec3 from) const {
        const auto player = _players.First();
        if (!player) return kZero;
        const Vec3 offset = PositionOf(*player) - from;
        return Length(offset) > kNoDirection ? Normalized(offset) : kZero;
    }
};
KR_SYSTEM(StartDashSkillHandlerSystem);

// Swaps the wind-up effect for the running one when DashDelay is gone. It matches on later frames
// of the run too, where setting the same states again changes nothing.
class CompleteDashDelayHandlerSystem final : public GameSystem {
    DashWoundUp _bosses{*this};

    void Tick() override {
        for (Entity boss : _bosses) {
            const auto* effects = boss.TryGet<DashEffectRef>();
            if (!effects) continue;
            SetShown(effects->PreparationEffectObject, false);
            SetShown(effects->ActiveEffectObject, true);
        }
    }
};
KR_SYSTEM(CompleteDashDelayHandlerSystem);

/// The run: straight on in the fixed direction, at the dash's speed.
class DashMovementSystem final : public GameSystem {
    DashRunning _bosses{*this};

    void Tick() override {
        for (Entity boss : _bosses) {
            NavMeshAgent& agent = *boss.Get<NavMeshAgentRef>().instance;
            agent.SetSpeed(boss.Get<MoveSpeed>().value);
            agent.SetStoppingDistance(0);
            const Vec3 position = PositionOf(boss);
            auto& movement = boss.Get<Movement>();
            // Moved on every frame, so the boss does not reach it during the run: from x = 0
            // heading along x it is 5, and from x = 0.3 it is 5.3.
            movement.TargetPosition = position + boss.Get<DashActivated>().TargetDirection * kDashLead;
            auto& look = boss.GetOrAdd<LookAtDirection>();
            look.Direction = movement.TargetPosition - position;
            look.AccelerationRotation = kDashTurnRate;
        }
    }
};
KR_SYSTEM(DashMovementSystem);

/// Gives back the speed from before the dash, under whatever slowdown holds now.
class StopDashSkillHandlerSystem final : public GameSystem {
    // Does not rule out Die, so a boss that dies in a dash also gets its speed back and has its
    // running effect hidden.
    DashOver _bosses{*this};

    void Tick() override {
        for (Entity boss : _bosses) {
            Animator& animator = *boss.Get<AnimatorRef>().instance;
            animator.ResetTrigger(AnimatorHashStrings::StartDash);
            animator.SetTrigger(AnimatorHashStrings::StopDash);
            boss.Get<MoveSpeed>().value = boss.Get<DashActivated>().SavedMovementSpeed * SlowdownOf(boss);
            if (const auto* effects = boss.TryGet<DashEffectRef>()) SetShown(effects->ActiveEffectObject, false);
            // Comes last because the saved speed is read from it above. Without it the boss would
            // match again and the stop would be triggered every frame.
            boss.Delete<DashActivated>();
        }
    }
};
KR_SYSTEM(StopDashSkillHandlerSystem);

}  // namespace game
