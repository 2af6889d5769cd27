/*
 * Throws out what objects hold when they die, are destroyed or are asked to, and handles the loot
 * cases, enemy markers and scenery around that. An opened loot case raises a SpawnRequest, which
 * is answered from the SpawnOnRequest of the case. The throwing systems share one course: draw a
 * count, spawn a template for each index, pick a landing point, then place the object there or
 * send it flying. The index staggers the tweened throws and sets how long a pickup is protected.
 * Gear and loot boxes are only requested here, before the content's own chance is drawn.
 */
#include "game/model/spawning/drops.h"
#include "engine/core/list.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/breaching.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/pickups.h"
#include "game/model/parameters/parameters.h"
#include "game/model/spawning/spawn_points.h"
#include "game/services/core/random_service.h"
#include "game/services/level/spawn_entity.h"
#include "game/services/meta/drop_chance_service.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/drop_systems.h"
#include "game/systems/objectives/pickups.h"
#include "game/systems/objectives/throws.h"
#include "korvane/physics/trigger_casts.h"

namespace game {
namespace {

// Gives 0 for an empty list of prefabs, and SpawnFrom relies on that: it picks an index up to the
// count minus 1 and has no check of its own.
int DrawCount(const SpawnData& content) {
    if (content.prefabs.empty()) return 0;
    return content.isCountRange ? RandomService::Range(content.count, content.maxCount) : content.count;
}

/// Seconds until the throw of that number starts.
float DelayOf(const SpawnData& content, int index) {
    // With 0.2 between spawns and an animation delay of 0.5, index 0 starts after 0.5 seconds and
    // index 3 after 1.1.
    return content.delayBetweenSpawns * static_cast<float>(index) + content.animData.delay;
}

void ProtectUntilLanded(Entity thrown, const SpawnData& content, int index) {
    StartTimer<IgnorePickUpTimer>(thrown, DelayOf(content, index) + content.animData.duration);
}

/// A point on the thrower's circle, `lift` above the ground there for one that looks for it, or else at `height`.
Vec3 DrawSpot(Entity thrower, float radius, float height, float lift) {
    constexpr float kProbeHeight = 50;  // metres
    constexpr LayerMask kGround = LayerMask::Of(3);
    const Vec3 spot = GetRandomPointOnRadius(PositionOf(thrower), radius) + kUp * height;
    if (!thrower.Has<RelativelyGround>()) return spot;
    // The ray starts 50 metres above the spot and goes down without limit, so ground that is
    // higher than the thrower is found too. Where it hits nothing, the spot stays as drawn.
    const auto ground = Physics::Raycast(spot + kUp * kProbeHeight, -kUp, kInfinity, kGround);
    return ground ? ground->point + kUp * lift : spot;
}

/// Never below height 0.
Vec3 DrawLanding(Entity thrower, const SpawnData& content) {
    constexpr int kMostRetries = 16;
    const float height = PositionOf(thrower).y;
    const float lift = height + content.offsetY;
    Vec3 landing = DrawSpot(thrower, content.spawnRadius, lift, lift);
    // Up to 16 further draws look for a point that is not below 0. They pass the bare height, so
    // for a thrower that does not look for ground a negative offsetY no longer pulls the point
    // down. If all of them fail, the last one is raised to 0 below.
    for (int retry = 0; landing.y < 0 && retry < kMostRetries; ++retry) {
        landing = DrawSpot(thrower, content.spawnRadius, height, lift);
    }
    return WithY(landing, std::max(landing.y, 0.0f));
}

}  // namespace

/// A system that throws out what an object holds.
class ThrowingSystem : public GameSystem {
protected:
    /// One of the content's templates, at the thrower.
    SceneObject& SpawnFrom(Entity thrower, const SpawnData& content) const {
        // The content must have at least one prefab; callers make sure of it by looping up to
        // DrawCount.
        const KRPrefab& prefab = content.prefabs[RandomService::Range(0, Count(content.prefabs) - 1)];
        SceneObject& object = SpawnObject(*_pools, prefab, {PositionOf(thrower), kIdentity});
        // Set outright, so that no scale from the template or from an earlier tween on a pooled
        // object remains.
        object.SetLocalScale(kOne);
        return object;
    }

    // For content that has to be an entity, unlike SpawnFrom, which also serves plain objects. The
    // pickup is made detectable at once; protection in flight is up to the caller.
    Entity SpawnPickupFrom(Entity thrower, const SpawnData& content) const {
        const Entity pickup = RequireEntity(SpawnFrom(thrower, content), GetWorld());
        SetDetectable(pickup, true);
        return pickup;
    }

    /// Sends the object of that number to a point round a thrower that has met its end.
    void Scatter(SceneObject& object, int index, Entity thrower, const auto& drop) const {
        // The type of `drop` is open: SpawnOnDie and SpawnOnDestroy both fit, as just spawnData
        // and withIgnorePickup are read.
        const SpawnData& content = drop.spawnData;
        // Without animation the object is put in place at once. It gets no protection, and neither
        // the ground nor the floor at 0 is looked at.
        if (!content.withAnim) {
            const Vec3 origin = PositionOf(thrower);
            object.SetPosition(WithY(GetRandomPointOnRadius(origin, content.spawnRadius), origin.y + content.offsetY));
            return;
        }
        // The object may be no entity, since SpawnOnDestroySystem passes on what SpawnFrom
        // returns; then there is nothing to protect, but it is still thrown.
        if (const auto thrown = EntityOf(object); thrown && drop.withIgnorePickup) {
            ProtectUntilLanded(*thrown, content, index);
        }
        ThrowByTween(object, DrawLanding(thrower, content), content.animData, DelayOf(content, index));
    }
};

/// The fallen drop what they carry, once. Gear and loot boxes have chances of their own.
class SpawnOnDieSystem final : public ThrowingSystem {
    Filter<With<SpawnOnDie, TransformRef, Die, Spawned>> _fallen{*this};
    KRInject<DropChanceService> _chances{*this};

    void Tick() override {
        for (Entity thrower : _fallen) {
            auto& drop = thrower.Get<SpawnOnDie>();
            // Set before the chance is drawn, so a fallen one that was unlucky does not draw again
            // in the next pass while it still matches the filter.
            if (std::exchange(drop.IsSpawned, true)) continue;
            if (thrower.Has<StuffDrop>()) Raise<StuffDropRequest>(thrower.Pack());
            if (thrower.Has<LootBoxDrop>()) Raise<LootBoxDropRequest>(thrower.Pack());
            if (IsLucky(thrower, drop.spawnData)) ThrowAll(thrower, drop);
        }
    }

    bool IsLucky(Entity thrower, const SpawnData& content) const {
        // Content without a chance is thrown without asking the service.
        return !content.WithChance ||
               _chances->CheckGuaranteedRandom(KindOf(thrower), "SpawnOnDie", content.ChanceValue);
    }

    void ThrowAll(Entity thrower, const SpawnOnDie& drop) const {
        // The count is drawn once, before the loop; in the loop's condition a range would be drawn
        // anew for each throw.
        for (int index = 0, count = DrawCount(drop.spawnData); index < count; ++index) {
            Scatter(ObjectOf(SpawnPickupFrom(thrower, drop.spawnData)), index, thrower, drop);
        }
    }
};
KR_SYSTEM(SpawnOnDieSystem);

// Throws out the content of an object that is being destroyed. No chance is drawn, and the content
// is spawned as plain objects, so prefabs that are no entities work here as well.
class SpawnOnDestroySystem final : public ThrowingSystem {
    Filter<With<SpawnOnDestroy, TransformRef, DestroyImmediateSelfRequest, Spawned>> _ending{*this};

    void Tick() override {
        for (Entity thrower : _ending) {
            const auto& drop = thrower.Get<SpawnOnDestroy>();
            for (int index = 0, count = DrawCount(drop.spawnData); index < count; ++index) {
                Scatter(SpawnFrom(thrower, drop.spawnData), index, thrower, drop);
            }
        }
    }
};
KR_SYSTEM(SpawnOnDestroySystem);

/// Empties a loot case.
class SpawnOnRequestSystem final : public ThrowingSystem {
    static constexpr int kProtectedThrows = 7;  // Later ones can be caught in the air.

    Filter<With<SpawnRequest>> _requests{*this};

    void Tick() override {
        for (Entity request : _requests) {
            // The request may name a target that is gone or holds nothing to throw; both are
            // passed over.
            const auto thrower = TargetOf<SpawnRequest>(request);
            if (thrower && thrower->Has<SpawnOnRequest>()) Empty(*thrower);
        }
    }

    void Empty(Entity thrower) const {
        if (thrower.Has<StuffDrop>()) Raise<StuffDropRequest>(thrower.Pack());
        // Binds the members of SpawnOnRequest by position, so their order and number there matter
        // here.
        const auto& [content, withIgnorePickup] = thrower.Get<SpawnOnRequest>();
        // A plain draw, not the service that SpawnOnDieSystem asks: a ChanceValue of 0.3 against a
        // draw of 0.5 throws nothing. The gear request above has gone out by then.
        if (content.WithChance && content.ChanceValue < RandomService::GetFloat()) return;

        for (int index = 0, count = DrawCount(content); index < count; ++index) {
            const Entity thrown = SpawnPickupFrom(thrower, content);
            // Indices 0 to 6 are protected, each until its own landing.
            if (content.withAnim && withIgnorePickup && index < kProtectedThrows) {
                ProtectUntilLanded(thrown, content, index);
            }
            Throw(thrown, LandingNear(ObjectOf(thrower), content), content, index);
        }
    }

    // Takes the thrower's forward direction for a half circle. Unlike DrawLanding it neither looks
    // for ground nor keeps the point from going below 0.
    static Vec3 LandingNear(const SceneObject& thrower, const SpawnData& content) {
        const Vec3 origin = thrower.Position();
        return DrawPointAround(origin, content.spawnRadius, content.isHalfRadius, thrower.Forward()) +
               kUp * (origin.y + content.offsetY);
    }

    static void Throw(Entity thrown, Vec3 landing, const SpawnData& content, int index) {
        if (!content.withAnim) {
            ObjectOf(thrown).SetPosition(landing);
        } else if (content.animData.physicThrow) {
            // A physical throw takes no delay, so the stagger of DelayOf applies to tweened throws
            // alone.
            ThrowByPhysics(thrown, landing, content.animData.jumpPower);
        } else {
            ThrowByTween(ObjectOf(thrown), landing, content.animData, DelayOf(content, index));
        }
    }
};
KR_SYSTEM(SpawnOnRequestSystem);

/// Has a loot case emptied once its lid is open. Spawned marks it as done.
class LootCaseSpawnItemsSystem final : public GameSystem {
    // A case counts as opened when neither the trigger nor the delay is left on it; Spawned keeps
    // it from being emptied twice.
    Filter<With<LootCase>, Without<Spawned, SpawnDelayTimer, KRTrigger3D_Active>> _opened{*this};

    void Tick() override {
        for (Entity entity : _opened) {
            entity.Add<Spawned>();
            GetWorld().Create(SpawnRequest{entity.Pack()});
            const auto& lootCase = entity.Get<LootCase>();
            lootCase.spawnFX->GetObject().SetActive(true);
            PlaySound(lootCase.audioTag);
        }
    }
};
KR_SYSTEM(LootCaseSpawnItemsSystem);

/// Shows what an enemy carries, from when it is let out until it falls.
class ShowCollectibleItemsOnEnemiesSystem final : public GameSystem {
    Filter<With<Enemy, SpawnOnDie, Spawned, Init>> _enemies{*this};

    void Tick() override {
        for (Entity enemy : _enemies) {
            const Ref<SceneObject>& marker = enemy.Get<SpawnOnDie>().spawnData.graphicObject;
            const bool isDead = enemy.Has<Die>();
            // The marker of a living enemy under Lock is left as it is. Death hides it even under
            // Lock.
            if (marker && (isDead || !enemy.Has<Lock>())) marker->SetActive(!isDead);
        }
    }
};
KR_SYSTEM(ShowCollectibleItemsOnEnemiesSystem);

/// Breaks scenery at its first hit.
class DamageDestructibleEnvirSystem final : public GameSystem {
    Filter<With<DamageRequest>> _hits{*this};

    void Tick() override {
        for (Entity hit : _hits) {
            // The amount of damage is not read, so the weakest hit breaks the scenery.
            const auto scenery = TargetOf<DamageRequest>(hit);
            if (scenery && scenery->Has<InteractiveEnvir>()) Break(*scenery);
        }
    }

    static void Break(Entity scenery) {
        const auto& graphic = scenery.Get<DestructibleGraphic>();
        graphic.wholeGraphic->SetActive(false);
        graphic.destroyedContent->SetActive(true);
        SetDetectable(scenery, false);
        // SpawnOnDestroySystem asks for Spawned, so scenery without it throws out nothing there.
        scenery.Delete<Spawned>();
    }
};
KR_SYSTEM(DamageDestructibleEnvirSystem);

}  // namespace game
