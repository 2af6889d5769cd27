/*
 * Turns spawn points into objects and starts the scale animation of new ones. A point's state is
 * its alivePackedEntity: empty means that it spawns now, filled means that it has spawned and next
 * either retires or cools down. The two systems meet in SpawnAnimScale: the first may rewrite its
 * target scale, and the second starts a tween towards that value.
 */
#include "game/model/spawning/spawn_points.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/tween/tween.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/breaching.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "game/model/spawning/drops.h"
#include "game/systems/game_system.h"
#include "game/systems/level/spawn_systems.h"
#include "game/systems/movement/agent.h"

namespace game {

/// Serves the fixed spawn points. An ordinary one spawns after every cooldown, even while its last object lives.
class SpawnPointSystem final : public GameSystem {
    // A point with a SpawnPointCooldownTimer drops out of this filter, so it is served again only
    // once the timer is gone.
    Filter<With<SpawnPoint, CanWork>, Without<SpawnPointCooldownTimer, PlayerSpawnPoint>> _points{*this};

    void Tick() override {
        for (Entity point : _points) {
            if (point.Get<SpawnPoint>().alivePackedEntity == PackedEntity{}) {
                Spawn(point);
            } else if (point.Has<SpawnPointOneTime>()) {
                // Without SpawnPoint the entity no longer matches the filter and spawns nothing
                // more. This happens on a visit after the spawn, when PassOnRole has already read
                // AttachToArea.
                point.Delete<SpawnPoint>();
                point.Delete<AttachToArea>();
            } else {
                CoolDown(point);
            }
        }
    }

    void Spawn(Entity point) const {
        auto& spawner = point.Get<SpawnPoint>();
        const SceneObject& place = ObjectOf(point);
        const Entity spawned = SpawnEntity(spawner.prefab, {place.Position(), place.Rotation()});
        if (spawned.Has<NavMeshAgentRef>()) PlaceAgent(spawned, place.Position());
        if (const auto* pose = point.TryGet<ScaleAndRotationSpawnSettings>()) Pose(spawned, *pose);

        // Marks the point as served; left empty, it would spawn again on the next tick.
        spawner.alivePackedEntity = spawned.Pack();
        spawned.Set(SpawnedEvent{point.Pack()});
        PassOnRole(point, spawned);
    }

    /// A running agent would pull the object back to where it last stood.
    static void PlaceAgent(Entity spawned, Vec3 position) {
        NavMeshAgent& agent = AgentOf(spawned);
        agent.SetEnabled(false);
        ObjectOf(spawned).SetPosition(position);
        agent.SetEnabled(true);
    }

    static void Pose(Entity spawned, const ScaleAndRotationSpawnSettings& pose) {
        // One multiplier serves all three axes and replaces the object's own scale, so 1.5 gives
        // 1.5 on each.
        const Vec3 scale = kOne * pose.scaleMultiplier;
        ObjectOf(spawned).SetRotation(FromEuler(pose.rotation));
        ObjectOf(spawned).SetLocalScale(scale);
        // The tween drives the scale itself and would otherwise end at the target that the object
        // came with.
        if (auto* growth = spawned.TryGet<SpawnAnimScale>()) growth->spawnTargetScale = scale;
    }

    void PassOnRole(Entity point, Entity spawned) const {
        if (const auto* area = point.TryGet<AttachToArea>()) {
            Raise<AttachToAreaRequest>(spawned.Pack()).areaTag = area->areaTag;
        }
        if (const auto* drop = point.TryGet<ManualStuffDrop>()) spawned.Set(*drop);
        if (point.Has<ManualLootBoxDrop>()) spawned.GetOrAdd<ManualLootBoxDrop>();
    }

    void CoolDown(Entity point) const {
        auto& spawner = point.Get<SpawnPoint>();
        // If the object is already gone by this visit, no timer starts, and the handle emptied
        // below lets the point spawn on its next visit.
        if (Unpack(spawner.alivePackedEntity)) StartTimer<SpawnPointCooldownTimer>(point, spawner.cooldownToSpawn);
        spawner.alivePackedEntity = {};
    }
};
KR_SYSTEM(SpawnPointSystem);

/// Grows a new object in.
class SpawnAnimScaleSystem final : public GameSystem {
    Filter<With<SpawnAnimScale, Spawned>, Without<Init>> _fresh{*this};

    void Tick() override {
        for (Entity entity : _fresh) {
            const auto& growth = entity.Get<SpawnAnimScale>();
            Tween::Scale(ObjectOf(entity), growth.spawnTargetScale, growth.duration)
                .From(growth.spawnInitialScale)
                .Ease(growth.ease);
        }
    }
};
KR_SYSTEM(SpawnAnimScaleSystem);

}  // namespace game
