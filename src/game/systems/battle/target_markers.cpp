/*
 * Keeps a ring under the enemies that the squad attacks, and a gauge of each shooter's cooldown.
 * Marked ties an enemy to its ring: one system adds it along with the ring, one turns and scales
 * the ring through it, and one removes both when no attacker is left. The gauge works apart from
 * these, from AttackTarget and AttackCooldown.
 */
#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/ids/prefabs.h"
#include "game/model/battle/death.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/parameters/parameters.h"
#include "game/systems/battle/targeting_systems.h"
#include "game/systems/game_system.h"

namespace game {

using SquadAttackers = Filter<With<AttackTarget, Init>, Without<Die, Enemy>>;
using MarkedEnemies = Filter<With<Enemy, Marked>>;

/// Puts one ring under each target of the squad.
class EnableAttackTargetMarkerSystem final : public GameSystem {
    static constexpr float kDefaultRadius = 2;  // metres

    SquadAttackers _attackers{*this};

    void Tick() override {
        for (Entity attacker : _attackers) {
            const auto target = TargetOf<AttackTarget>(attacker);
            // Mark adds Marked at once, so a second attacker with the same target finds it and no
            // second ring is spawned.
            if (target && !target->Has<Marked>()) Mark(*target);
        }
    }

    void Mark(Entity target) const {
        const Entity marker =
            SpawnEntity(KRPrefabs::Other__Target_Marker, {PositionOf(target), kIdentity, ObjectOf(target)});
        marker.Get<MarkerSettings>().Radius = RadiusOf(target);
        target.Add(Marked{marker.Pack()});
    }

    static float RadiusOf(Entity target) {
        const auto* collider = target.TryGet<ColliderRef>();
        const auto capsule = collider ? collider->instance.As<CapsuleCollider>() : nullptr;
        // Colliders of other shapes, and targets without one, get the default radius.
        return capsule ? capsule->Radius() : kDefaultRadius;
    }
};
KR_SYSTEM(EnableAttackTargetMarkerSystem);

class ProcessAttackTargetMarkerSystem final : public GameSystem {
    MarkedEnemies _marked{*this};

    void Tick() override {
        for (Entity enemy : _marked) {
            // A level's clean-up takes the marker, while the enemy keeps its mark in the pool.
            const auto marker = Unpack(enemy.Get<Marked>().MarkerPackedEntity);
            if (marker && marker->Has<Spawned>()) {
                Spin(ObjectOf(*marker), marker->Get<MarkerSettings>());
            } else {
                // Without its mark the enemy can be given a new ring when it is next targeted.
                enemy.Delete<Marked>();
            }
        }
    }

    static void Spin(SceneObject& marker, MarkerSettings& settings) {
        settings.CurrentY += settings.RotationSpeed * Time::Delta();
        // The angle is accumulated in the settings and set outright: a speed of 90 degrees a
        // second adds 1.8 in a frame of 0.02 seconds.
        marker.SetRotation(AngleAxis(settings.CurrentY, kUp));
        // The scale is uniform: a radius of 0.5 with a coefficient of 3 gives 1.5 on each axis.
        marker.SetLocalScale(Vec3(settings.Radius * settings.ScaleCoefficient));
    }
};
KR_SYSTEM(ProcessAttackTargetMarkerSystem);

/// Takes the ring away once nobody in the squad targets the enemy.
class DisableAttackTargetMarkerSystem final : public GameSystem {
    MarkedEnemies _marked{*this};
    SquadAttackers _attackers{*this};

    void Tick() override {
        for (Entity enemy : _marked) {
            if (IsTargeted(enemy)) continue;
            // Read before Marked is deleted, since that component holds the link to the ring.
            const auto marker = Unpack(enemy.Get<Marked>().MarkerPackedEntity);
            enemy.Delete<Marked>();
            // The zero also replaces a longer delay that the ring may already have. A ring that is
            // not spawned gets no request.
            if (marker && marker->Has<Spawned>()) marker->GetOrAdd<DestroySelfRequest>().Delay = 0;
        }
    }

    bool IsTargeted(Entity enemy) const {
        // An attacker whose target no longer resolves yields an empty optional, which equals no
        // enemy and so does not hold the ring.
        return std::ranges::any_of(_attackers,
                                   [&](Entity attacker) { return TargetOf<AttackTarget>(attacker) == enemy; });
    }
};
KR_SYSTEM(DisableAttackTargetMarkerSystem);

/// Shows, while a character has a target, how near its next shot is.
class AttackIndicatorSystem final : public GameSystem {
    Filter<With<AttackIndicator, RateOfFire>> _shooters{*this};

    void Tick() override {
        for (Entity shooter : _shooters) {
            const auto& view = shooter.Get<AttackIndicator>();
            view.root->GetObject().SetActive(shooter.Has<AttackTarget>());
            const auto* cooldown = shooter.TryGet<AttackCooldown>();
            const float interval = shooter.Get<RateOfFire>().value;
            // With 0.5 seconds left of an interval of 2, the gauge is at 0.75. Without a cooldown
            // it keeps its last fill, and an interval of zero is skipped to avoid the division.
            if (cooldown && interval > 0) view.indicator->SetFillAmount(1 - cooldown->Timer / interval);
        }
    }
};
KR_SYSTEM(AttackIndicatorSystem);

}  // namespace game
