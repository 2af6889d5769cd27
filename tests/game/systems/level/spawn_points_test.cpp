/*
 * Checks how often spawn points work, what they hand on to their enemies, and how a hurt guard
 * rouses others. Guards come from one-time points, so that each test knows exactly who stands
 * where. Positions are chosen so that distance, walls and the victim's target each decide one
 * case.
 */
#include "game/model/spawning/spawn_points.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/targeting.h"
#include "game/model/movement/patrol.h"
#include "game/model/objects/visibility.h"
#include "game/model/parameters/parameters.h"
#include "game/model/spawning/drops.h"
#include "game/systems/mission_test.h"
#include "korvane/core/extensions.h"

namespace game {
namespace {

class SpawnPointsTest : public MissionTest {
protected:
    SpawnPointsTest() { LoadYard(); }

    void PlacePoint(const std::string& extras, Vec3 position) {
        // The extras are pasted in before the closing brace of the components, so a text that is
        // not empty has to begin with a comma.
        Place(R"("_SpawnPoint": {"prefab": "Enemies/Melee_01", "cooldownToSpawn": 1}, "_CanWork": {})" + extras,
              position);
    }

    Entity SpawnGuard(Vec3 position) {
        PlacePoint(R"(, "_SpawnPointOneTime": {})", position);
        RunFrames(2);
        for (Entity guard : All<Enemy, Spawned>()) {
            // Points lie at least 8 apart, so one unit is enough to tell this guard from earlier
            // ones.
            if (DistanceXZ(PositionOf(guard), position) < 1) return guard;
        }
        Fail("No guard stands at its point");
    }
};

TEST_F(SpawnPointsTest, AnOrdinaryPointSpawnsAfterEveryCooldownAndAOneTimePointOnce) {
    PlacePoint("", {20, 0, 0});
    PlacePoint(R"(, "_SpawnPointOneTime": {}, "_ManualLootBoxDrop": {},
                    "_ScaleAndRotationSpawnSettings": {"rotation": [0, 90, 0], "scaleMultiplier": 2})",
               {-20, 0, 0});
    RunFrames();
    const SceneObject& giant = ObjectOf(The<Enemy, ManualLootBoxDrop>());
    // A quarter turn about the upright axis makes the enemy face right instead of forward.
    EXPECT_LT(Distance(giant.Forward(), kRight), 0.01f);
    EXPECT_EQ(giant.LocalScale(), kOne * 2.0f);

    RunSeconds(2.5f);
    // One from the one-time point, and three from the other: at once, after 1 second and after 2.
    EXPECT_EQ((CountOf<Enemy, Spawned>()), 1 + 3);
}

TEST_F(SpawnPointsTest, AGuardHurtInAFightRousesThoseNearbyWhomItSees) {
    const Entity victim = SpawnGuard(kZero);
    // The far guard at 14 lies within this 20 and must still not be roused, so this range is not
    // the distance at which guards are called.
    victim.Get<FindTargetRange>().radius = 20;
    const Entity near = SpawnGuard({8, 0, 0});
    const Entity walledOff = SpawnGuard({0, 0, 8});
    const Entity far = SpawnGuard({-14, 0, 0});
    // All three are marked visible, so only distance and the wall can make a difference between
    // them.
    for (Entity guard : {near, walledOff, far}) guard.GetOrAdd<IsVisible>();
    // Stands at z 4, halfway between the victim at 0 and the guard at 8.
    PlaceObject(R"({"layer": "Static Environment", "position": [0, 2, 4],
                    "components": {"BoxCollider": {"size": [4, 5, 0.5]}}})");
    const auto scratch = [&] {
        GetWorld().NewEntity().Add<DamageRequest>().TargetPackedEntity = victim.Pack();
        RunFrames();
    };

    // Hurt without a target of its own, the victim is not in a fight and calls nobody.
    scratch();
    EXPECT_FALSE(near.Has<ChasePlayer>());

    victim.Set(AttackTarget{{}, Place(R"("_Spawned": {})", {0, 0, -9}).Pack()});
    scratch();
    EXPECT_TRUE(near.Has<ChasePlayer>());
    EXPECT_FALSE(walledOff.Has<ChasePlayer>());
    EXPECT_FALSE(far.Has<ChasePlayer>());
}

}  // namespace
}  // namespace game
