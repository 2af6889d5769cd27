/*
 * Checks whatever hurts by touch, by blast or after a delay: rockets, contact rules, zones, mines,
 * boomerangs, kamikazes and melee weapons. Most tests place a victim and a hazard, run for a set
 * time and compare the health left with a sum worked out by hand. The times matter as much as the
 * damage, because several checks fall just before and just after something is due. Small hazards
 * are built on a pooled template with only the components under test.
 */
#include "game/model/battle/hazards.h"

#include "engine/navigation/nav_mesh_agent.h"
#include "game/model/battle/melee.h"
#include "game/model/battle/projectiles.h"
#include "game/model/objectives/zones.h"
#include "game/systems/battle/battle_test.h"
#include "korvane/physics/trigger_casts.h"

namespace game {
namespace {

using HazardsTest = BattleTest;

TEST_F(HazardsTest, ARocketBurstsOnContactAndItsExplosionHurtsEveryoneNearOnce) {
    const Entity struck = Gunner(R"("_Damage": {"value": 0})");
    const Entity beside = Place("gunner", {8, 0, -5}), away = Place("gunner", {20, 0, 0});
    // Gunner adds Init by itself, but Place does not, so the bystanders need it here.
    for (const Entity bystander : {beside, away}) bystander.Add<Init>();
    const Entity rocket = Spawn(KRPrefabs::Projectiles__Enemy_Rocket, {0, 3, -20});
    rocket.Get<Projectile>().Direction = kForward;
    rocket.Get<Damage>().value = 30;
    RunSeconds(2, 0.1f);  // Five fixed steps come before each update.
    // The one beside stands about 8 metres from the burst and the other 20. Both losses are a
    // single 30, so the rocket adds nothing to its explosion, and further fixed steps do not
    // repeat it.
    EXPECT_THAT((std::vector{HealthOf(struck), HealthOf(beside), HealthOf(away)}), testing::ElementsAre(70, 70, 100));
    EXPECT_EQ(CountInPlay<Explosion>(), 0);
}

TEST_F(HazardsTest, ContactRulesGoByTagsAndEachOneThatMatchesHits) {
    const Entity victim = Dummy(kZero);
    Place("templates/projectiles/explosion", kZero, R"("_Damage": {"value": 10}, "_DamageOnContact": {"coefficients": [
        {"coefficient": 2, "objectTags": ["Enemies/melee_01"]}, {"coefficient": 5, "objectTags": ["Player/Player"]}, {}]})");
    RunSeconds(0.5f);
    // The melee rule gives 2 x 10 and the empty rule, which names no tags, gives 10 more: 100 - 30
    // = 70. Stopping at the first match would leave 80. The rule for the player does not match.
    EXPECT_EQ(HealthOf(victim), 70);
}

TEST_F(HazardsTest, AKillingTouchTakesAllTheHealthOfTheKindsItNamesOnly) {
    // The origin lies inside both capsules, so the trigger touches both dummies and the tag alone
    // decides who dies.
    const Entity named = Dummy(kZero), other = Dummy({2, 0, 0}, R"("_TagRef": {"tags": ["Enemies/range_01"]})");
    Place("templates/pooled", kZero, R"("_KRTrigger3D_Active": {}, "_KRSphereTriggerCastEvent": {},
        "_KRTriggerCastEvent": {"layerMask": "Enemy"}, "_KillOtherOnContact": {"otherTags": ["Enemies/melee_01"]})");
    RunFrames(2);
    EXPECT_FALSE(named.IsAlive());
    EXPECT_EQ(HealthOf(other), 100);
}

TEST_F(HazardsTest, ABoneThatTouchesSomebodyShowsWhereItLands) {
    Dummy(kZero);
    const Entity fist =
        Place("templates/pooled", {0, 2, 0}, R"("_KRTrigger3D_Active": {}, "_KRSphereTriggerCastEvent": {},
        "_KRTriggerCastEvent": {"layerMask": "Enemy"}, "_BoneTrigger": {},
        "_VFXOnRequest": {"spawnDatas": [{"vfxTag": "VFXs/Shot Impact"}]})");
    RunFrames(2);
    std::vector<Vec3> effects;
    for (const Entity effect : GetWorld().Query<With<AutoDestroy, Spawned>>()) effects.push_back(PositionOf(effect));
    // Exactly one effect after two frames of contact, and at the bone, not at the dummy's own
    // position.
    EXPECT_THAT(effects, testing::ElementsAre(PositionOf(fist)));
}

TEST_F(HazardsTest, ASpinnerHurtsAtItsOwnPaceAndAMineAfterItsFuse) {
    const Entity victim = Gunner();
    const Entity spinner = Spawn(KRPrefabs::EnemyHazards__Enemy_Spinner, kZero);
    RunSeconds(1.3f);
    EXPECT_EQ(HealthOf(victim), 82);
    // Taken away so that whatever is lost from here on is the mine's doing.
    spinner.Add<DestroyImmediateSelfRequest>();

    const Entity mine = Spawn(KRPrefabs::EnemyHazards__Mine_01, kZero);
    // Arms the mine. Nothing has happened after 0.8 s, and by 1.2 s it has taken 25, from 82 to
    // 57, and left play.
    mine.Add<CanInteract>();
    RunSeconds(0.8f);
    EXPECT_EQ(HealthOf(victim), 82);
    RunSeconds(0.4f);
    EXPECT_EQ(HealthOf(victim), 57);
    EXPECT_FALSE(mine.Has<Spawned>());
}

TEST_F(HazardsTest, ASlowZoneTakesItsShareOfTheSpeedAndGivesItBack) {
    const Entity walker = Dummy(kZero, R"("NavMeshAgent": {"speed": 10}, "_NavMeshAgentRef": {"instance": "."})");
    const Entity zone = Place("templates/pooled", kZero, R"("_KRTrigger3D_Active": {}, "_KRSphereTriggerCastEvent": {},
        "_KRTriggerCastEvent": {"layerMask": "Enemy"},
        "_DecelerationZone": {"Coefficient": 40, "Time": 1, "DecelerationVFX": "FXs/Electro_Deceleration_01"})");
    const auto& agent = ObjectOf(walker).Require<NavMeshAgent>();
    RunSeconds(0.5f);
    // A coefficient of 40 takes 40 percent: 10 x (1 - 0.4) = 6.
    EXPECT_FLOAT_EQ(agent.Speed(), 6);
    zone.Delete<KRTrigger3D_Active>();
    // The slowing began about 0.5 s earlier, so 1.2 s have passed by the check, more than the
    // zone's Time of 1. The speed must then be exactly 10 again.
    RunSeconds(0.7f);
    EXPECT_EQ(agent.Speed(), 10);
}

TEST_F(HazardsTest, ABoomerangGoesFromEnemyToNearestEnemyUntilItsBouncesAreSpent) {
    const Entity first = Dummy({0, 0, 10}), second = Dummy({0, 0, 18}), third = Dummy({0, 0, 40});
    const Entity boomerang = Place("templates/pooled", kZero, R"("_Projectile": {"Speed": 40}, "_BounceMovement": {},
        "_BounceDamage": {"MaxBounceCount": 3}, "_Damage": {"value": 10}, "_Range": {"value": 30})");
    boomerang.Add<CurrentBoomerangTarget>().TargetPackedEntity = first.Pack();
    RunSeconds(2);
    // Three hits of 10 go to the first, the second and the first again. From the second, the first
    // is 8 metres away and the third 22, so the third is within range but not the nearest.
    EXPECT_THAT((std::vector{HealthOf(first), HealthOf(second), HealthOf(third)}), testing::ElementsAre(80, 90, 100));
    EXPECT_FALSE(boomerang.IsAlive());
}

TEST_F(HazardsTest, AKilledKamikazeStillBlowsUpWhenItsFuseHasBurnt) {
    const Entity victim = Gunner(R"("_Damage": {"value": 0})");
    const Entity kamikaze = Dummy(
        {0, 0, 9}, R"("_Kamikaze": {"BombPrefab": "Projectiles/Enemy_Explosion_Damage", "timerBeforeExplosion": 0.5},
        "_Damage": {"value": 40}, "_Range": {"value": 7}, "_DestroyDelayAfterDie": {"Delay": 2},
        "_FindTargetRange": {"radius": 30}, "_FindTargetLayerMask": {"LayerMask": "Squad"})");
    // Three frames let the fuse start before the kamikaze is killed.
    RunFrames(3);
    Hit(kamikaze, 100);
    RunSeconds(0.4f);
    // The fuse of 0.5 s has not run out yet. The delay of 2 s after death outlasts it, so the body
    // is still there when the bomb goes off for 40.
    EXPECT_EQ(HealthOf(victim), 100);
    RunSeconds(1);
    EXPECT_EQ(HealthOf(victim), 60);
}

TEST_F(HazardsTest, AMeleeWeaponIsLinkedWheneverItComesHitsOncePerSwingAndIsHarmlessInThePool) {
    Provide("brawler",
            R"({"extends": "dummy", "components": {"_Damage": {"value": 15}}, "children": {"Club": {"components": {
        "KREntity": {}, "_WeaponOwnerLink": {"owner": ".."}, "_HitResult": {},
        "_KRTriggerCastEvent": {"layerMask": "Squad"}, "_KRSphereTriggerCastEvent": {}}}}})");
    const Entity victim = Gunner(R"("_Damage": {"value": 0})"), brawler = Place("brawler", {0, 0, 5});
    const auto swing = [&] {
        brawler.Add<ChangeHitAvailableStatusRequest>();
        RunSeconds(0.2f);
    };
    // The club has to be linked to its owner before a swing can reach it.
    RunFrames();
    swing();
    // Leaving and touching the victim again within one swing must not hurt twice: 85 stands for
    // one hit of 15.
    ObjectOf(brawler).SetPosition({0, 0, 20});
    RunSeconds(0.1f);
    ObjectOf(brawler).SetPosition({0, 0, 5});
    RunSeconds(0.1f);
    EXPECT_EQ(HealthOf(victim), 85);

    // Closing the swing lets the next one hit the same victim again, down to 70.
    brawler.Add<ChangeHitNonAvailableStatusRequest>();
    RunSeconds(0.1f);
    swing();
    EXPECT_EQ(HealthOf(victim), 70);

    // Going out of play must switch the weapon's trigger off, even though the last swing was not
    // closed.
    brawler.Delete<Spawned>();
    RunFrames();
    EXPECT_FALSE(GetWorld().Unpack(brawler.Get<MeleeWeaponLink>().PackedMeleeWeapon)->Has<KRTrigger3D_Active>());
}

}  // namespace
}  // namespace game
