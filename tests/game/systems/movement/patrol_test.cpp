/*
 * Follows enemies of the guard, patrol and wanderer templates from their spawn point, first on
 * their rounds and then in pursuit of the player. Post places the spawn point and hands back its
 * enemy, and the tests compare positions on the ground plane, within a tolerance.
 */
#include "game/model/movement/patrol.h"
#include "game/ids/prefabs.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/movement/movement.h"
#include "game/services/level/spawn_entity.h"
#include "game/systems/field_test.h"
#include "korvane/core/extensions.h"

namespace game {
namespace {

class PatrolTest : public FieldTest {
protected:
    /// The enemy of a real spawn point, far from the player's start.
    Entity Post(std::string_view kind, std::string_view components = "") {
        // The position in the text has to match kPost, from which the tests measure. An empty
        // components argument leaves an empty object, which changes nothing in the template.
        PlaceObject(fmt::format(R"({{"extends": "templates/world/{}", "position": [35, 0, 20], "components": {{{}}}}})",
                                kind, components));
        RunFrames(3);
        // Expects exactly one spawned enemy, so a test can call Post once.
        return The<Enemy, Spawned>();
    }

    static bool IsAt(Entity enemy, Vec3 point, float tolerance) {
        return DistanceXZ(PositionOf(enemy), point) < tolerance;
    }

    static constexpr Vec3 kPost{35, 0, 20};
};

TEST_F(PatrolTest, AGuardHoldsItsPost) {
    const Entity guard = Post("guard");
    RunSeconds(3);
    EXPECT_TRUE(IsAt(guard, kPost, 0.5f));
}

TEST_F(PatrolTest, APathIsWalkedOverAndOver) {
    const Entity enemy = Post("patrol");
    for (int round = 0; round < 2; ++round) {
        RunUntil([&] { return IsAt(enemy, kPost + kForward * 20.0f, 1.1f); });
        RunUntil([&] { return IsAt(enemy, kPost, 1.1f); });
    }
}

TEST_F(PatrolTest, AWandererReachesPointAfterPointOnItsCircle) {
    // The null overrides the template's _IdleZone, so that no pause holds up the walk.
    const Entity enemy = Post("wanderer", R"("_IdleZone": null)");
    for (int point = 0; point < 4; ++point) {
        const Vec3 goal = enemy.Get<PatrolZone>().currentTarget;
        // A changed target is what marks a point as done. Every new one has to lie 8 from the
        // post, whatever its direction.
        RunUntil([&] { return enemy.Get<PatrolZone>().currentTarget != goal; });
        EXPECT_NEAR(DistanceXZ(enemy.Get<PatrolZone>().currentTarget, kPost), 8, 0.01f);
    }
}

TEST_F(PatrolTest, ACertainPauseNeverEnds) {
    const Entity enemy = Post("wanderer", R"("_IdleZone": {"idleChance": 100})");
    RunSeconds(8);
    EXPECT_TRUE(IsAt(enemy, kPost, 0.5f));
}

TEST_F(PatrolTest, AnEnemyThatHasSeenThePlayerChasesItRoundWalls) {
    const Entity enemy = Post("wanderer");
    const Entity player = Deploy();
    // Without its weapons the player cannot shoot the enemy before the chase is over.
    player.Delete<WeaponContainer>();
    ObjectOf(player).SetPosition(kPost + kBack * 12.0f);
    RunUntil([&] { return enemy.Has<ChasePlayer>(); });
    EXPECT_FALSE(enemy.Has<PatrolZone>());

    // The wall stands at x = 0 and runs from z = -10 to z = 30, between the enemy near x = 35 and
    // the player at x = -20, so the chaser has to go round an end.
    BuildWall({0, 2, 10}, {1, 4, 40});
    ObjectOf(player).SetPosition({-20, 0, 10});
    RunUntil([&] { return IsAt(enemy, PositionOf(player), 8); });
}

TEST_F(PatrolTest, AChaserGoesForThePlayerInPlayAndNotForOneInItsPool) {
    const Entity enemy = Post("wanderer");
    const Entity player = Deploy();
    player.Delete<WeaponContainer>();
    auto& pools = Get<IKRPoolsService>();
    // Leaves a second player object in the pool, far from the real one. The target must equal the
    // position of the real one exactly.
    pools.Despawn(&SpawnObject(pools, KRPrefabs::Player__Player, {.Position = Vec3(-30, 0, -30)}));
    ObjectOf(player).SetPosition(kPost + kBack * 12.0f);
    RunUntil([&] { return enemy.Has<ChasePlayer>(); });
    ObjectOf(player).SetPosition({-20, 0, 10});  // Out of its reach, so that it has nobody to attack.
    RunSeconds(0.5f);
    EXPECT_EQ(enemy.Get<Movement>().TargetPosition, PositionOf(player));
}

}  // namespace
}  // namespace game
