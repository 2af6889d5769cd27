/*
 * Turns damage into chases. Each damage request leads to its victim; if that is an enemy with a
 * target, a ray goes out to every idle enemy, and those in sight give up their patrol for
 * ChasePlayer. An alerted enemy alerts others only when it is hurt itself while it has an
 * AttackTarget.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/levels/level.h"
#include "game/model/movement/patrol.h"
#include "game/model/objects/visibility.h"
#include "game/model/parameters/parameters.h"
#include "game/systems/game_system.h"
#include "game/systems/level/alarm_systems.h"

namespace game {

/// Spreads a fight: an enemy that is hurt in it sets the idle ones that it can see on the player.
class EnemyAlarmSystem final : public GameSystem {
    static constexpr float kEyeHeight = 3;      // metres
    static constexpr float kRangeShare = 0.5f;  // of the range in which it finds targets

    Filter<With<DamageRequest>> _hits{*this};
    Filter<With<Enemy, Spawned, Init, IsVisible>,
           Without<AttackTarget, AttackTargetAggressiveTimer, Die, ChasePlayer, Lock, DeathGraphicTimer>>
        _idle{*this};
    LayerMask _sightLayers;

    // Enemies are in the mask so that the ray can find the bystander, and the environment so that
    // walls stop it.
    void Setup() override { _sightLayers = LayerMask::Named({"Enemy", "Static Environment", "Dynamic Environment"}); }

    void Tick() override {
        for (Entity hit : _hits) {
            const auto victim = TargetOf<DamageRequest>(hit);
            if (victim && IsFightingEnemy(*victim)) CallForHelp(*victim);
        }
    }

    // FindTargetRange is required because Sees reads its radius unconditionally.
    static bool IsFightingEnemy(Entity entity) {
        return entity.Has<AttackTarget>() && entity.Has<Enemy>() && entity.Has<Init>() && entity.Has<FindTargetRange>();
    }

    void CallForHelp(Entity victim) const {
        for (Entity bystander : _idle) {
            if (!Sees(victim, bystander)) continue;
            bystander.Delete<PatrolZone>();
            bystander.Add<ChasePlayer>();
        }
    }

    // The ray runs from 3 metres above the victim, parallel to the line between both positions. A
    // radius of 20 gives it a reach of 10. The first thing hit must be the bystander, so another
    // enemy in between blocks the view as a wall does.
    bool Sees(Entity victim, Entity bystander) const {
        const Vec3 feet = PositionOf(victim);
        const float range = victim.Get<FindTargetRange>().radius * kRangeShare;
        const auto hit = Physics::Raycast(feet + kUp * kEyeHeight, PositionOf(bystander) - feet, range, _sightLayers);
        return hit && EntityOf(hit->collider->GetObject()) == bystander;
    }
};
KR_SYSTEM(EnemyAlarmSystem);

}  // namespace game
