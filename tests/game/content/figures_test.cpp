#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "game/ids/animator_hash_strings.h"
#include "game/ids/prefabs.h"
#include "game/model/battle/aiming.h"
#include "game/model/battle/shooting.h"
#include "game/services/level/spawn_entity.h"
#include "game/systems/mission_test.h"

namespace game {
namespace {

class FiguresTest : public MissionTest {
protected:
    static Entity Spawn(const KRPrefab& prefab) { return SpawnEntity(Get<IKRPoolsService>(), GetWorld(), prefab); }
};

TEST_F(FiguresTest, EveryMuzzlePointsAtTheAimTarget) {
    for (const KRPrefab& prefab :
         {KRPrefabs::Player__Player, KRPrefabs::Comrades__Rookie, KRPrefabs::Enemies__Range_01}) {
        const Entity shooter = Spawn(prefab);
        const auto& rig = shooter.Get<IKRigRef>();
        const Vec3 target(4, 1, 12);
        ObjectOf(shooter).Require<Animator>().SetLayerWeight(1, 1);
        rig.spineConstraint->SetWeight(1);
        rig.bodyTarget->SetPosition(target);
        RunFrames();

        for (Entity weapon : All<WeaponSettings>()) {
            const SceneObject& muzzle = *weapon.Get<WeaponSettings>().shootPoint;
            if (!muzzle.IsWithin(ObjectOf(shooter))) continue;
            EXPECT_LT(Length(ProjectOnPlane(target - muzzle.Position(), muzzle.Forward())), 0.05f) << muzzle.Path();
        }
    }
}

}  // namespace
}  // namespace game
