/*
 * Walks enemies round their zones and turns them into chasers once they have a target. The zone
 * decides the kind of patrol: BoundsRef means random points on a circle, PatrolPath a fixed round.
 * An AttackTarget, IdleTimer or ChasePlayer takes an enemy out of both patrol filters, so a pause
 * lasts as long as its timer. Gaining an AttackTarget swaps PatrolZone for ChasePlayer, and
 * ChasePlayerSystem then steers the enemy whenever it has no AttackTarget.
 */
#include "game/model/movement/patrol.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/boss/skills.h"
#include "game/model/movement/movement.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/squad/squad.h"
#include "game/services/core/entity_search.h"
#include "game/services/core/random_service.h"
#include "game/systems/game_system.h"
#include "game/systems/movement/agent.h"
#include "game/systems/movement/patrol_systems.h"
#include "korvane/core/extensions.h"

namespace game {
namespace {

using OffPatrol = Without<AttackTarget, BoundsRef, IdleTimer, ChasePlayer, Die>;

// Height is ignored, so a target above or below the enemy still counts as reached.
bool HasArrived(Entity enemy, float tolerance) {
    return DistanceXZ(PositionOf(enemy), enemy.Get<PatrolZone>().currentTarget) <= tolerance;
}

/// Rolls for a pause at the point that the enemy has reached.
bool TryPause(Entity enemy, Entity zone) {
    const auto* idle = zone.TryGet<IdleZone>();
    // idleChance is a percentage: at 30, a roll of 0.25 gives 25 and pauses, while 0.5 gives 50
    // and walks on. A zone without IdleZone has no pauses.
    if (!idle || RandomService::GetFloat() * 100 > idle->idleChance) return false;
    StartTimer<IdleTimer>(enemy, RandomService::Range(idle->idleTimerBounds.x, idle->idleTimerBounds.y));
    return true;
}

void WalkOn(Entity enemy) {
    const auto& patrol = enemy.Get<PatrolZone>();
    enemy.Get<Movement>().TargetPosition = patrol.currentTarget;
    AgentOf(enemy).SetSpeed(patrol.patrolSpeed);
}

}  // namespace

/// Has an enemy wander between points on a circle round its zone.
class PatrolInBoundsSystem final : public GameSystem {
    static constexpr float kRadius = 8;      // metres
    static constexpr float kArrival = 0.1f;  // metres

    Filter<With<PatrolZone, Movement, NavMeshAgentRef, Spawned, Init>, OffPatrol> _enemies{*this};

    void Tick() override {
        for (Entity enemy : _enemies) {
            const auto zone = Unpack(enemy.Get<PatrolZone>().ParentZonePackedEntity);
            // BoundsRef is only tested for; the circle has the radius kRadius whatever the bounds
            // are.
            if (zone && zone->Has<BoundsRef>()) Wander(enemy, *zone);
        }
    }

    static void Wander(Entity enemy, Entity zone) {
        if (HasArrived(enemy, kArrival)) {
            // The target stays as it is, so an enemy still standing there when the timer is gone
            // rolls again before it walks on.
            if (TryPause(enemy, zone)) return;
            enemy.Get<PatrolZone>().currentTarget = GetRandomPointOnRadius(PositionOf(zone), kRadius);
        }
        WalkOn(enemy);
    }
};
KR_SYSTEM(PatrolInBoundsSystem);

/// Walks an enemy round the points of its zone.
class PatrolPathSystem final : public GameSystem {
    Filter<With<PatrolZone, Movement, Spawned, Init>, OffPatrol> _enemies{*this};

    void Tick() override {
        for (Entity enemy : _enemies) {
            const auto zone = Unpack(enemy.Get<PatrolZone>().ParentZonePackedEntity);
            if (zone && zone->Has<PatrolPath>()) Follow(enemy, *zone);
        }
    }

    static void Follow(Entity enemy, Entity zone) {
        auto& patrol = enemy.Get<PatrolZone>();
        // The index belongs to the zone, so the enemies that share a zone advance it together.
        auto& path = zone.Get<PatrolPath>();
        // Until the first arrival the index is 0 and the enemy heads for the first point, so the
        // path needs at least one.
        if (path.currentPatrolIndex == 0) patrol.currentTarget = At(path.points, 0)->Position();
        if (HasArrived(enemy, patrol.minDistance)) {
            if (TryPause(enemy, zone)) return;
            // The index names the point to take next. With three points it climbs from 0 to 3, is
            // reset here, and the increment below makes it 1 at once, so no later tick starts with
            // 0.
            if (path.currentPatrolIndex == Count(path.points)) path.currentPatrolIndex = 0;
            patrol.currentTarget = At(path.points, path.currentPatrolIndex++)->Position();
        }
        WalkOn(enemy);
    }
};
KR_SYSTEM(PatrolPathSystem);

/// An enemy that has once seen the squad never goes back to its patrol.
class RemoveEnemyPatrolOnAttackTargetSystem final : public GameSystem {
    Filter<With<Character, Enemy, Spawned, Init, AttackTarget>, Without<ChasePlayer, Die>> _alerted{*this};

    void Tick() override {
        for (Entity enemy : _alerted) {
            enemy.Delete<PatrolZone>();
            // ChasePlayer takes the enemy out of this filter, so the component is not added twice.
            enemy.Add<ChasePlayer>();
        }
    }
};
KR_SYSTEM(RemoveEnemyPatrolOnAttackTargetSystem);

/// Sends the chasers that have nobody to attack after the player.
class ChasePlayerSystem final : public GameSystem {
    Filter<With<FindTargetRange, ChasePlayer, Movement, Init, Spawned>,
           Without<AttackTarget, CanControl, Comrade, Player, Die, DashActivated>>
        _chasers{*this};
    Filter<With<Player, Character, Spawned>, Without<Die>> _players{*this};

    void Tick() override {
        const auto player = TrySingle(_players);
        // With no living player the chasers keep the target position they had.
        if (!player) return;
        // Written again on each tick, so that the chase follows a player who moves.
        for (Entity chaser : _chasers) chaser.Get<Movement>().TargetPosition = PositionOf(*player);
    }
};
KR_SYSTEM(ChasePlayerSystem);

}  // namespace game
