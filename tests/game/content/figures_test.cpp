/*
 * Checks the game's figures against their real prefabs: that the muzzles of the squad line up with
 * the aim target, and that each kind of enemy can hurt the player and be killed, twice over. The
 * first needs only a posed figure, the second a level with a running fight. Enemies come one at a
 * time, because the helper that sends one in waits for a count of exactly one.
 */
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "game/ids/prefabs.h"
#include "game/model/battle/aiming.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/comrades/comrade_database.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/services/level/spawn_entity.h"
#include "game/systems/mission_test.h"

namespace game {
namespace {

class FiguresTest : public MissionTest {
protected:
    void ExpectMuzzlesOnTarget(const KRPrefab& prefab) {
        const Entity shooter = SpawnEntity(Get<IKRPoolsService>(), GetWorld(), prefab);
        SceneObject& figure = ObjectOf(shooter);
        const Vec3 target(4, 1, 12);
        shooter.Delete<Spawned>();  // So that no system moves it.
        // The aiming layer and the spine constraint are set to full weight by hand, and a frame
        // then runs so that the pose reaches the muzzles before they are measured.
        figure.Require<Animator>().SetLayerWeight(1, 1);
        shooter.Get<IKRigRef>().spineConstraint->SetWeight(1);
        shooter.Get<IKRigRef>().bodyTarget->SetPosition(target);
        RunFrames();

        int muzzles = 0;
        for (Entity weapon : All<WeaponSettings>()) {
            const SceneObject& muzzle = *weapon.Get<WeaponSettings>().shootPoint;
            if (!muzzle.IsWithin(figure)) continue;
            // Projecting onto the plane across the muzzle's direction drops the distance along it
            // and leaves the sideways miss, which may be at most 5 cm.
            EXPECT_LT(Length(ProjectOnPlane(target - muzzle.Position(), muzzle.Forward())), 0.05f) << muzzle.Path();
            ++muzzles;
        }
        // Without this, a figure whose muzzles were not found would pass unmeasured.
        EXPECT_GT(muzzles, 0) << figure.Name();
    }

    Entity EnterYard() {
        LoadYard();
        PlaceObject(R"({"extends": "templates/world/start"})");
        RunFrames(2);
        Send(KREvents::Game__SpawnPlayer);
        return The<Player, Spawned>();
    }

    Entity SendIn(std::string_view kind) {
        PlaceObject(fmt::format(R"({{"extends": "templates/world/guard", "with": {{"enemy": "Enemies/{}"}},
                                    "position": [3, 0, 19]}})",
                                kind));
        RunUntil([] { return CountOf<Enemy, Spawned, Init>() == 1; });
        return The<Enemy, Spawned>();
    }
};

TEST_F(FiguresTest, EveryMuzzleOfTheSquadPointsAtTheAimTarget) {
    ExpectMuzzlesOnTarget(KRPrefabs::Player__Player);
    for (const auto& record : Get<KRComradeDatabase>().comrades) ExpectMuzzlesOnTarget(record.comradeData.prefab);
}

TEST_F(FiguresTest, EveryEnemyHurtsAndFallsAndDoesSoAgainFromItsPool) {
    const Entity player = EnterYard();
    for (const char* kind :
         {"Melee_01", "Melee_02", "Range_01", "Range_02", "Range_03", "Range_04", "Kamikaze_01", "Grenadier_01"}) {
        // The second life reuses the enemy that the first gave back to the pool, so state left
        // over from its death would show here.
        for (int life = 0; life < 2; ++life) {
            SCOPED_TRACE(fmt::format("{}, life {}", kind, life));
            // Health is refilled each time, so that a value under 1000 proves a hit by this enemy.
            // The player may not attack until then, or the enemy could die first.
            player.Set(Health{.maxValue = 1000, .value = 1000});
            player.GetOrAdd<AttackForbidden>();
            const Entity enemy = SendIn(kind);
            EXPECT_EQ(ObjectOf(enemy).Require<Animator>().CurrentState(2), "None");
            ASSERT_NO_THROW(RunUntil([&] { return player.Get<Health>().value < 1000; }, 15));

            player.Delete<AttackForbidden>();
            // The enemy has to be gone before the next one is sent in.
            ASSERT_NO_THROW(RunUntil([&] { return !enemy.Has<Spawned>(); }));
        }
    }
}

}  // namespace
}  // namespace game
