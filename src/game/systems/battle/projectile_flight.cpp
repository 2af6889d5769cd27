/*
 * Moves projectiles in one of three ways, chosen by a component on each: straight, by physics or
 * towards a target. The straight and homing kinds have their positions written every tick, scaled
 * by the tick's length. The physics kind is handed to its rigidbody instead. Hits are not looked
 * at here.
 */
#include "engine/physics/rigidbody.h"
#include "game/model/battle/projectiles.h"
#include "game/systems/battle/battle_system.h"
#include "game/systems/battle/projectile_systems.h"
#include "korvane/physics/trigger_casts.h"

namespace game {

/// A bullet flies only while its lifetime runs.
class ProjectileLinearMovementSystem final : public GameSystem {
    // DestroySelfRequest stands for the running lifetime here, so a bullet without it is not moved
    // at all.
    Filter<With<Projectile, LinearMovement, Spawned, DestroySelfRequest>> _bullets{*this};

    void Tick() override {
        for (Entity bullet : _bullets) {
            const auto& flight = bullet.Get<Projectile>();
            SceneObject& object = ObjectOf(bullet);
            // With a Direction of length 1, a speed of 40 and a tick of 0.02 s move the bullet by
            // 0.8.
            object.SetPosition(object.Position() + flight.Direction * (flight.Speed * Time::Delta()));
            object.SetForward(flight.Direction);
        }
    }
};
KR_SYSTEM(ProjectileLinearMovementSystem);

/// Holds a shell at its launch velocity until it has Init; from then on it falls freely.
class ProjectilePhysicsMovementSystem final : public GameSystem {
    Filter<With<Projectile, PhysicsMovement, RigidbodyRef, Spawned>, Without<Init>> _shells{*this};

    void Tick() override {
        for (Entity shell : _shells) {
            const auto& flight = shell.Get<Projectile>();
            Rigidbody& body = *shell.Get<RigidbodyRef>().instance;
            ObjectOf(shell).SetForward(flight.Direction);
            body.SetAngularVelocity(kZero);
            // The old velocity has to go before the impulse is added. This runs on every tick
            // until Init, and the impulses would otherwise pile up and launch the shell faster the
            // longer it waited.
            body.SetVelocity(kZero);
            body.SetRotation(LookRotation(flight.Direction));
            body.AddForce(flight.Direction * flight.Speed, ForceMode::Impulse);
        }
    }
};
KR_SYSTEM(ProjectilePhysicsMovementSystem);

/// A boomerang homes on its target, and hangs in the air when that is gone.
class ProjectileBounceMovementSystem final : public GameSystem {
    Filter<With<Projectile, BounceMovement, CurrentBoomerangTarget, Spawned>> _boomerangs{*this};

    void Tick() override {
        for (Entity boomerang : _boomerangs) {
            const auto target = TargetOf<CurrentBoomerangTarget>(boomerang);
            if (!target) continue;
            SceneObject& object = ObjectOf(boomerang);
            // Worked out anew on each tick, so the path bends after a moving target. Projectile's
            // Direction plays no part.
            const Vec3 heading = Normalized(AimPointOf(*target) - object.Position());
            object.SetPosition(object.Position() + heading * boomerang.Get<Projectile>().Speed * Time::Delta());
        }
    }
};
KR_SYSTEM(ProjectileBounceMovementSystem);

}  // namespace game
