/*
 * Follows shooting from the choice of a target through aiming, cooldown, ammunition and flight to
 * the hit. A target is taken in one frame and the first projectile comes in the next, so many
 * tests count frames before they look. Dummies do not move or shoot, and a gunner with 0 damage
 * can keep firing without killing its target. Bullets and markers come from pools, while the
 * gunners and dummies are built directly, so the two can be removed separately.
 */
#include "game/model/battle/shooting.h"

#include "engine/ui/image.h"
#include "game/model/battle/aiming.h"
#include "game/model/battle/projectiles.h"
#include "game/model/levels/level.h"
#include "game/model/objects/visibility.h"
#include "game/systems/battle/battle_test.h"

namespace game {
namespace {

using ShootingTest = BattleTest;

// Wide and high but only 0.2 thick along z, so it has to be turned to block a view along x.
constexpr const char* kWall =
    R"({"layer": "Static Environment", "components": {"KREntity": {}, "BoxCollider": {"size": [40, 20, 0.2]}}})";

// An empty handle stands for no target, so the result can be compared without asking first.
PackedEntity TargetOf(Entity entity) {
    return entity.Has<AttackTarget>() ? entity.Get<AttackTarget>().TargetPackedEntity : PackedEntity();
}

TEST_F(ShootingTest, AShotTakesItsRoadFrameByFrame) {
    const Entity gunner = Gunner(), enemy = Dummy({0, 0, 20});
    RunFrames();  // The enemy gets Init.
    RunFrames();
    EXPECT_EQ(TargetOf(gunner), enemy.Pack());
    EXPECT_TRUE(gunner.Has<AimedOnTarget>() && enemy.Has<Marked>());
    EXPECT_EQ(CountInPlay<Projectile>(), 0);

    RunFrames();
    EXPECT_EQ(CountInPlay<Projectile>(), 1);
    // Time for the bullet to fly 20 metres, but less than the 0.5 s between shots, so 90 means one
    // hit.
    RunSeconds(0.4f);
    EXPECT_EQ(HealthOf(enemy), 90);
    EXPECT_EQ(CountInPlay<Projectile>(), 0);
    // The victim remembers who shot it.
    EXPECT_EQ(enemy.Get<AttackTargetAggressiveTimer>().TargetPackedEntity, gunner.Pack());
}

TEST_F(ShootingTest, KeepsANewTargetForTwoSecondsAndLosesItBehindAWallOrOffScreen) {
    const Entity gunner = Gunner(R"("_Damage": {"value": 0})"), far = Dummy({0, 0, 25});
    RunFrames(2);
    const Entity near = Dummy({15, 0, 0});
    RunSeconds(1.5f);
    EXPECT_EQ(TargetOf(gunner), far.Pack());
    // 2.5 s in all since the nearer one appeared, past the time for which the old target is held.
    RunSeconds(1);
    EXPECT_EQ(TargetOf(gunner), near.Pack());
    EXPECT_FALSE(far.Has<Marked>());

    gunner.Delete<IsVisible>();
    RunFrames();
    EXPECT_FALSE(gunner.Has<AttackTarget>());

    gunner.Add<IsVisible>();
    Provide("wall", kWall);
    // Turned to face x, the wall hides the near enemy at x = 15. The far one on the z axis stays
    // in view.
    ObjectOf(Place("wall", {7, 0, 0})).SetForward(kRight);
    RunFrames(2);
    EXPECT_FALSE(gunner.Has<AttackTarget>());  // The one that it could see is not tried.
}

TEST_F(ShootingTest, ALineOfSightThatHitsNothingChangesNothing) {
    const Entity gunner = Gunner(R"("_Damage": {"value": 0})"), far = Dummy({0, 0, 25});
    // Locked, so that the far enemy is taken first although this one is much closer.
    const Entity close = Dummy({0.3f, 0, 0.3f}, R"("_Lock": {})");
    RunFrames(2);
    ASSERT_EQ(TargetOf(gunner), far.Pack());

    far.Delete<Spawned>();
    close.Delete<Lock>();  // The line of sight starts inside this one, and so misses it.
    RunFrames(2);
    // The old target is kept although it has left play: a line that meets nothing neither drops a
    // target nor gives a new one.
    EXPECT_EQ(TargetOf(gunner), far.Pack());
}

TEST_F(ShootingTest, AVolleySharesItsDamageAndEachProjectileRollsItsOwnCritical) {
    const Entity gunner = Gunner(R"("_ProjectileCountPerShot": {"Count": 5}, "_SpreadAngle": {"Angle": 120},
              "_CriticalChance": {"Value": 100}, "_CriticalValue": {"value": 50})");
    gunner.Add(DamageBonus{.Coefficient = 2});
    gunner.Add<DamageBonusTimer>().Timer = 1;
    Dummy({0, 0, 29});
    RunFrames(3);
    std::vector<float> yaws;
    for (const Entity bullet : GetWorld().Query<With<Projectile, Critical, Spawned>>()) {
        // The bonus doubles 10 to 20, five projectiles share it at 4 each, and a critical of 50
        // percent makes that 6.
        EXPECT_FLOAT_EQ(bullet.Get<Damage>().value, 6);
        yaws.push_back(SignedAngle(kForward, bullet.Get<Projectile>().Direction, kUp));
    }
    // Five shots over 120 degrees lie 30 apart, from -60 to 60. The tolerance is under half a
    // step, so no shot can pass for its neighbour, and five matches mean that all five were
    // critical.
    constexpr float kScatter = 8;  // degrees
    EXPECT_THAT(yaws, testing::UnorderedPointwise(testing::FloatNear(kScatter), {-60, -30, 0, 30, 60}));
}

TEST_F(ShootingTest, ASpentClipReloadsAtTheNextRequestAndALowOneInALull) {
    const Entity gunner =
        Gunner(R"("_ClipSize": {"value": 3}, "_AutoReload": {"DelayWithoutAim": 1, "PercentToReload": 0.7})");
    const Entity enemy = Dummy({0, 0, 10});
    RunSeconds(1.4f);
    // Shots at about 0, 0.5 and 1 s have emptied the clip of 3. The reload waits for the next
    // request, at about 1.5 s.
    EXPECT_EQ(HealthOf(enemy), 70);
    EXPECT_FALSE(gunner.Has<WeaponReloadTimer>());
    RunSeconds(0.3f);
    // More than the gunner's _ReloadTime of 1 is left even after the countdown has begun, so it
    // starts from a higher value.
    EXPECT_NEAR(gunner.Get<WeaponReloadTimer>().Timer, 1.15f, 0.1f);

    RunSeconds(1.4f);
    // currentValue counts rounds spent, not rounds left: the clip was refilled and has fired once
    // since.
    EXPECT_EQ(gunner.Get<ClipSize>().currentValue, 1);
    ObjectOf(enemy).Destroy();
    // Longer than the 1 s without a target after which it reloads by itself. Two rounds of three
    // are left, 0.67, which is below the 0.7 set above.
    RunSeconds(1.2f);
    EXPECT_TRUE(gunner.Has<WeaponReloadTimer>());
}

TEST_F(ShootingTest, OutOfRangeTheCooldownIsSpentButNoAmmunition) {
    const Entity gunner = Gunner();
    // 33 metres is within the search radius of 40, so it becomes a target, but beyond the range of
    // 30.
    Dummy({0, 0, 33});
    RunSeconds(0.3f);
    EXPECT_TRUE(gunner.Has<AttackCooldown>());
    // No round was spent, so the count is still 0.
    EXPECT_EQ(gunner.Get<ClipSize>().currentValue, 0);
}

TEST_F(ShootingTest, ARingShowsHowNearTheNextShotIsWhileThereIsATarget) {
    Provide("ringed",
            R"({"extends": "gunner", "components": {"_AttackIndicator": {"root": "Ring", "indicator": "Ring/Fill"}},
        "children": {"Ring": {"components": {"Image": {}}, "children": {"Fill": {"components": {"Image": {}}}}}}})");
    const Entity gunner = Place("ringed", kZero);
    gunner.Add<Init>();
    // Gunner cannot be used for another template, so its two steps are repeated here. The gun is
    // inherited and comes before the ring, so it is still child 0.
    gunner.Get<WeaponContainer>().CurrentWeaponPackedEntity =
        RequireEntity(ObjectOf(gunner).Child(0), GetWorld()).Pack();
    const auto& ring = gunner.Get<AttackIndicator>();
    const Entity enemy = Dummy({0, 0, 10});
    RunSeconds(0.3f);
    ASSERT_TRUE(gunner.Has<AttackCooldown>());
    EXPECT_TRUE(ring.root->GetObject().IsActive());
    // With 0.2 s of the 0.5 s left, the ring is filled to 0.6.
    EXPECT_NEAR(ring.indicator->FillAmount(), 1 - gunner.Get<AttackCooldown>().Timer / 0.5f, 0.05f);

    ObjectOf(enemy).Destroy();
    RunFrames(2);
    EXPECT_FALSE(ring.root->GetObject().IsActive());
}

TEST_F(ShootingTest, AFastBulletPassesNeitherAWallNorAnEnemyAtTwentyFramesASecond) {
    Provide("wall", kWall);
    Place("wall", {0, 0, 9.3f});
    // The wall and this enemy are thin, while a bullet covers about 2 metres or more in a frame of
    // 0.05 s. A test of its position alone could step over either of them.
    const Entity behind = Dummy({0, 0, 20}), thin = Dummy({0, 0, -9.3f}, R"("CapsuleCollider": {"radius": 0.2})");
    for (const Vec3& direction : {kForward, kBack}) {
        const Entity bullet = Spawn(KRPrefabs::Projectiles__Bullet_01, {0, 3, 0});
        bullet.Get<Projectile>().Direction = direction;
        bullet.Get<Damage>().value = 10;
    }
    RunSeconds(0.5f, 0.05f);
    EXPECT_EQ(HealthOf(behind), 100);
    EXPECT_EQ(HealthOf(thin), 90);
    EXPECT_EQ(CountInPlay<Projectile>(), 0);
}

TEST_F(ShootingTest, AMarkerThatWentBackToItsPoolIsForgottenAndLastsAtItsNextSpawn) {
    const Entity gunner = Gunner(), enemy = Dummy({0, 0, 20});
    RunFrames(2);
    ObjectOf(gunner).Destroy();
    // Sends the marker back to its pool while the enemy, which was not spawned from one, stays in
    // play.
    Get<IKRPoolsService>().DespawnAll();
    RunFrames(2);
    EXPECT_FALSE(enemy.Has<Marked>());
    const Entity marker = Spawn(KRPrefabs::Other__Target_Marker, kZero);
    RunFrames(2);
    // A marker that still held its old, lost target would be taken away again at once.
    EXPECT_TRUE(marker.Has<Spawned>());
}

TEST_F(ShootingTest, WhatGoesAwayInTheMiddleOfAShotIsPassedOverQuietly) {
    struct Departure {
        const char* what;
        // A plain function pointer, so the cases below must not capture anything.
        void (*depart)(Entity gunner, Entity enemy);
        float healthAfter;  // of the enemy, when it is still there
    };
    const Departure departures[] = {
        {"the target", [](Entity, Entity enemy) { ObjectOf(enemy).Destroy(); }, 0},
        {"the shooter", [](Entity gunner, Entity) { ObjectOf(gunner).Destroy(); }, 90},
        {"the bullet", [](Entity, Entity) { Get<IKRPoolsService>().DespawnAll(); }, 100},
    };
    for (const Departure& departure : departures) {
        SCOPED_TRACE(departure.what);
        const Entity gunner = Gunner(), enemy = Dummy({0, 0, 20});
        RunFrames(3);
        ASSERT_EQ(CountInPlay<Projectile>(), 1);
        departure.depart(gunner, enemy);
        RunSeconds(0.4f);
        if (enemy.IsAlive()) {
            EXPECT_EQ(HealthOf(enemy), departure.healthAfter);
        }
        for (const Entity survivor : {gunner, enemy}) {
            if (survivor.IsAlive()) ObjectOf(survivor).Destroy();
        }
        // Lets stray bullets run out, so that the next case again starts with none and finds
        // exactly one.
        RunSeconds(1);
        EXPECT_EQ(CountInPlay<Projectile>(), 0);
    }
}

}  // namespace
}  // namespace game
