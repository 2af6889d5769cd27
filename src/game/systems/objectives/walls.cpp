/*
 * Breaches walls in two stages. Using a wall records the side on which the character stands,
 * pushes the player back, plants a charge and starts a delay, then switches the trigger off. The
 * second system picks up walls that have neither trigger nor delay, so it fires when the delay has
 * run out. Both read the angle stored in Explosive: the first puts the charge on the near face,
 * and the second sets off the blast at the far one.
 */
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/tween/tween.h"
#include "game/ids/prefabs.h"
#include "game/ids/tags.h"
#include "game/model/battle/death.h"
#include "game/model/effects/sounds.h"
#include "game/model/levels/level.h"
#include "game/model/movement/movement.h"
#include "game/model/objectives/breaching.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "game/services/level/spawn_entity.h"
#include "game/systems/objectives/breaching_system.h"
#include "game/systems/objectives/breaching_systems.h"
#include "game/systems/objectives/zone_users.h"
#include "korvane/physics/trigger_casts.h"

namespace game {

/// Plants a charge on a wall and makes everybody step back. Switching the wall's trigger off arms it.
class InteractionZoneExplodeWallSystem final : public BreachingSystem {
    static constexpr float kChargeScale = 1.4f;
    static constexpr float kChargePopTime = 0.3f;  // seconds
    static constexpr float kRetreatTime = 1.25f;   // seconds for which the player is pushed

    Filter<With<InteractionZone, CanInteract, KRTrigger3D_Active, Explosive, Wall, DestructibleGraphic,
                NavMeshObstacleRef>,
           Without<ActionDelayTimer>>
        _walls{*this};
    Filter<With<Player, Character, NavMeshAgentRef>, Without<Die>> _players{*this};

    void Tick() override {
        for (Entity wall : _walls) {
            for (Entity character : LivingUsersOf(wall)) {
                // Stored first, because PlantCharge below and the explosion later both choose
                // their faces by it.
                wall.Get<Explosive>().playerAnglePosition = AngleTo(wall, character);
                ActivateRetreatZone(wall);
                FocusOnce(wall);
                // PlantCharge reads the wall's ActionDelayTimer to time the charge, so it has to
                // come after StartDelay.
                if (StartDelay(wall)) PlantCharge(wall);
                // Removed last, when the delay is in place. A wall with neither of the two matches
                // the explosion system at once.
                wall.Delete<KRTrigger3D_Active>();
            }
        }
    }

    void ActivateRetreatZone(Entity wall) const {
        // The obstacle swells even when there is no living player to push.
        Swell(*wall.Get<NavMeshObstacleRef>().instance);
        const auto player = GetPlayerEntity();
        if (!player) return;

        Raise<UpdateAgentPositionStateRequest>(player->Pack()).State = true;
        // The push is switched on at once by the request above. This second request for the same
        // player carries a timer of 1.25 seconds and leaves State at its default.
        const Entity release = GetWorld().NewEntity();
        release.Add<UpdateAgentPositionStateRequest>().TargetPackedEntity = player->Pack();
        StartTimer<ActionDelayTimer>(release, kRetreatTime);
    }

    std::optional<Entity> GetPlayerEntity() const { return _players.First(); }

    static void Swell(NavMeshObstacle& obstacle) {
        const auto resize = [&obstacle](float fromRadius, float toRadius, float seconds) {
            return Tween::Float(obstacle, fromRadius, toRadius, seconds,
                                [&obstacle](float radius) { obstacle.SetRadius(radius); });
        };
        // Set before the object is switched on, so that the obstacle does not appear with the
        // radius that an earlier run left behind.
        obstacle.SetRadius(1);
        obstacle.GetObject().SetActive(true);
        // Grows from 1 to 7 in one second, waits half a second, then shrinks to 2 in 0.7 seconds.
        // The obstacle is switched off after 2.2 seconds in all.
        Tween::Sequence(obstacle)
            .Append(resize(1, 7, 1).Ease(Ease::OutCubic))
            .Append(resize(7, 2, 0.7f).Delay(0.5f))
            .OnComplete(obstacle, [&obstacle] { obstacle.GetObject().SetActive(false); });
    }

    /// It sits on the near face, turned like the far one.
    void PlantCharge(Entity wall) const {
        const auto& faces = wall.Get<Wall>();
        const float angle = wall.Get<Explosive>().playerAnglePosition;
        // For an angle above kSideways the charge sits at the backward contact point and takes its
        // rotation from the forward one; below it the two change places.
        const Vec3 place = (angle > kSideways ? faces.backwardContactPoint : faces.forwardContactPoint)->Position();
        const Quat facing = (angle < kSideways ? faces.backwardContactPoint : faces.forwardContactPoint)->Rotation();
        const Ref<SceneObject> charge = _pools->Spawn(KRPrefabs::Other__C4, {.Position = place, .Rotation = facing});
        // Without a charge object the effect and the beep are left out too, but the wall's delay
        // is already running and it still explodes.
        if (!charge) return;

        Tween::Scale(charge, kChargeScale, kChargePopTime).From(kZero).Ease(Ease::OutBack);
        if (const auto entity = EntityOf(*charge)) {
            // The charge lasts as long as the wall's delay, so it disappears at about the time of
            // the explosion.
            entity->GetOrAdd<DestroySelfRequest>().Delay = wall.Get<ActionDelayTimer>().Timer;
        }
        _vfx->PlayVFX(KRTags::VFXs__Change_Weapon, place, facing);
        PlaySound(KRTags::Audio__Beep);
    }
};
KR_SYSTEM(InteractionZoneExplodeWallSystem);

/// Blows an armed wall in, away from whoever planted the charge.
class WallExplosionSystem final : public BreachingSystem {
    Filter<With<InteractionZone, Explosive, Wall, DestructibleGraphic, AudioOnAction, AudioOnDamage>,
           Without<ActionDelayTimer, KRTrigger3D_Active>>
        _walls{*this};

    void Tick() override {
        for (Entity wall : _walls) Explode(wall);
    }

    void Explode(Entity wall) const {
        // A copy, because the Wall component is deleted below while its explosion prefab is still
        // needed.
        const Wall parts = wall.Get<Wall>();
        const float angle = wall.Get<Explosive>().playerAnglePosition;
        Crumble(wall, angle);
        // For an angle below kSideways the charge was planted at the forward point, so the blast
        // goes off at the backward one, on the far side.
        Bang(wall, *(angle < kSideways ? parts.backwardContactPoint : parts.forwardContactPoint));
        OpenWay(wall, parts.movementBlockBorders);
        // Takes the wall out of the filter, so that it explodes only once.
        wall.Delete<Wall>();
        // Last, so that the way is open even if this fails.
        SpawnObject(*_pools, parts.damagableExplosion, {.Position = PositionOf(wall), .Rotation = kIdentity});
    }

    static void Crumble(Entity wall, float angle) {
        const auto& graphic = wall.Get<DestructibleGraphic>();
        // The whole wall is swapped for its broken content before the pieces are hurled, so they
        // are active when they are pushed.
        graphic.wholeGraphic->SetActive(false);
        graphic.destroyedContent->SetActive(true);
        for (const Ref<Rigidbody>& piece : graphic.destroyedPhysicsParts) {
            Hurl(*piece, wall, angle);
            ClearAwayLater(*piece);
        }
    }
};
KR_SYSTEM(WallExplosionSystem);

}  // namespace game
