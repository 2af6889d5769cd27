/*
 * Checks the squad around the player: the slots of the formation, how closely comrades follow on
 * open ground, along walls and through a level, and who belongs to which player. The deck decides
 * which comrades come with a deployment, and each one is then sent to a target position derived
 * from its slot. Several tests go through the pools, where a fallen comrade or an old player waits
 * for reuse. The last two cover deck previews and strafing.
 */
#include "game/model/squad/squad.h"
#include "engine/navigation/navigation.h"
#include "game/ids/prefabs.h"
#include "game/model/battle/aiming.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/movement/movement.h"
#include "game/model/waves/waves.h"
#include "game/services/level/spawn_entity.h"
#include "game/services/meta/comrade_service.h"
#include "game/systems/field_test.h"
#include "game/systems/squad/formation.h"
#include "korvane/core/extensions.h"
#include "korvane/pools/pools_service.h"

namespace game {
namespace {

// Four is the largest squad that still stands on the diagonals; a fifth would spread it round the
// ring.
const std::vector<KRComrade> kFullDeck{KRComrades::Rookie, KRComrades::Buckshot, KRComrades::Doc, KRComrades::Fuse};

using SquadTest = FieldTest;
using SquadInLevelTest = MissionTest;

/// Metres, of the comrade that is farthest from where it is sent.
float WorstStray(World& world) {
    // An empty squad gives 0 and would pass any upper limit, so the number of comrades has to be
    // checked separately.
    float worst = 0;
    for (Entity comrade : world.Query<With<Comrade, Spawned>>()) {
        worst = std::max(worst, DistanceXZ(PositionOf(comrade), comrade.Get<Movement>().TargetPosition));
    }
    return worst;
}

TEST(FormationTest, UpToFourTakeTheDiagonalsAndMoreShareTheRing) {
    // Up to four, a slot lies at 45 degrees plus 90 for each index, so index 3 is at 315. Five
    // share the circle in steps of 72: index 2 is at 45 + 144 = 189.
    for (const auto& [index, size, degrees] :
         {std::tuple{0, 1, 45.0f}, {1, 2, 135.0f}, {3, 4, 315.0f}, {2, 5, 189.0f}}) {
        EXPECT_LT(Distance(FormationSlot(index, size, 3), AngleAxis(-degrees, kUp) * kRight * 3.0f), 1e-4f) << degrees;
    }
}

TEST_F(SquadTest, ItKeepsFormationThroughTurnsAndSettlesOnItsSlots) {
    Deploy(kFullDeck);
    ASSERT_EQ((CountOf<Comrade, Spawned, Init>()), 4);
    // The sticks include sharp turns and near reversals. On the move a comrade may trail by 4.5
    // metres; once the player rests, it has to be within 0.3 of its slot.
    for (const Vec2& stick : {Vec2(0, 1), Vec2(1, 0), Vec2(-1, -1), Vec2(1, 1), Vec2(0, -1)}) {
        Push(stick, 2);
        EXPECT_LT(WorstStray(GetWorld()), 4.5f);
    }
    Push({0, 0}, 2);
    EXPECT_LT(WorstStray(GetWorld()), 0.3f);
}

TEST_F(SquadTest, ASlotBehindAWallIsPulledIn) {
    // The wall is 1 deep around z = 12 and 60 wide. With the player close to it, the front slots
    // would lie on its far side.
    BuildWall({0, 2, 12}, {60, 4, 1});
    Deploy(kFullDeck);
    Push({0, 1}, 2);
    // The long rest gives a comrade that is sent behind the wall time to walk round it, which the
    // check on z would then catch.
    Push({0, 0}, 8);
    for (Entity comrade : All<Comrade, Spawned>()) EXPECT_LT(PositionOf(comrade).z, 12);
}

TEST_F(SquadInLevelTest, ItFollowsThePlayerThroughDoorwaysAndRoundFurniture) {
    FillDeck(kFullDeck);
    SelectLevel("Level 2");
    EnterLevel();
    const Entity player = The<Player, Character, Spawned>();
    // Without this component the members are no targets, so the walk is not cut short by a death.
    for (Entity member : All<WaveTarget, Spawned>()) member.Delete<CanAttackedTarget>();

    for (Entity point : All<EnemySpawnPoint>()) {
        // Each path starts where the player stands now, at the end of the previous one, so the
        // walk goes from spawn point to spawn point.
        for (const Vec3& corner : Navigation::FindPath(PositionOf(player), PositionOf(point)).corners) {
            // The condition also steers: at every check it points the stick at the corner again,
            // which corrects any drift. Within 1 metre the corner counts as reached, and 10
            // seconds is the limit for each.
            RunUntil(
                [&] {
                    const Vec3 way = Flat(corner - PositionOf(player));
                    Get<IInputService>().SetInput(Normalized(Vec2(way.x, way.z)));
                    return Length(way) < 1;
                },
                10);
        }
        // The input holds until it is changed, so the stick is released before the squad gets its
        // two seconds to catch up.
        Get<IInputService>().SetInput({0, 0});
        RunSeconds(2);
        for (Entity comrade : All<Comrade, Spawned>())
            EXPECT_LT(DistanceXZ(PositionOf(comrade), PositionOf(player)), 7);
    }
}

TEST_F(SquadTest, AFallenComradeLeavesTheFieldAndIsBackWithTheNextSpawn) {
    const Entity player = Deploy({KRComrades::Rookie});
    Kill(The<Comrade, Spawned>());
    // The squad list drops the comrade within two frames, while its body may stay on the field for
    // up to 4 seconds.
    RunFrames(2);
    EXPECT_THAT(player.Get<Squad>().Instance, testing::IsEmpty());
    RunUntil([] { return CountOf<Comrade, Spawned>() == 0; }, 4);

    Withdraw();
    Send(KREvents::Game__StartMission);
    EXPECT_EQ((CountOf<Comrade, Spawned>()), 0) << "a player in its pool has no squad";

    // No deck is passed this time: the earlier one still holds, and the comrade must come back
    // with a weapon that resolves.
    Deploy();
    Push({1, 0}, 1);
    Push({0, 0}, 2);
    EXPECT_TRUE(GetWorld().Unpack(The<Comrade, Spawned>().Get<WeaponContainer>().CurrentWeaponPackedEntity));
    EXPECT_LT(WorstStray(GetWorld()), 0.3f);
}

TEST_F(SquadTest, ALateComradeTakesTheNextSlotBesideThePlayerInPlay) {
    const Entity fallen = Deploy({KRComrades::Rookie});
    auto& pools = Get<IKRPoolsService>();
    // Spawned while the first player is still in play, so the pool has to hand out another object.
    // The first is put away afterwards, which leaves two players of which one is active.
    const Entity player = RequireEntity(SpawnObject(pools, KRPrefabs::Player__Player), GetWorld());
    pools.Despawn(&ObjectOf(fallen));  // As a body waits in its pool after a revive.
    auto& comrades = Get<KRComradeService>();
    comrades.Unlock(KRComrades::Doc);
    comrades.Equip(KRComrades::Doc, 1);
    const Entity late = SpawnEntity(Get<IKRPoolsService>(), GetWorld(), comrades.GetPrefab(KRComrades::Doc));
    RunFrames();
    // The late comrade is in deck place 1 of a squad of two, so its slot is the one at 135
    // degrees. It has to belong to the active player, not to the one in the pool.
    EXPECT_EQ(late.Get<Comrade>().offsetToPlayer, FormationSlot(1, 2, comrades.GetFormationRange()));
    EXPECT_EQ(late.Get<Comrade>().PlayerPackedEntity, player.Pack());
}

TEST_F(SquadTest, ALateComradeStaysOutOfTheSquadListThatTheSpawnSet) {
    const Entity player = Deploy({KRComrades::Rookie});
    auto& comrades = Get<KRComradeService>();
    comrades.Unlock(KRComrades::Doc);
    comrades.Equip(KRComrades::Doc, 1);
    // Spawned by hand after the deployment, it is linked to the player but not entered in the
    // squad list. Its death must therefore not take anyone off that list either.
    const Entity late = SpawnEntity(Get<IKRPoolsService>(), GetWorld(), comrades.GetPrefab(KRComrades::Doc));
    RunFrames();
    EXPECT_EQ(late.Get<Comrade>().PlayerPackedEntity, player.Pack());
    EXPECT_THAT(player.Get<Squad>().Instance, testing::ElementsAre(KRComrades::Rookie));

    Kill(late);
    RunFrames(2);
    EXPECT_THAT(player.Get<Squad>().Instance, testing::ElementsAre(KRComrades::Rookie));
}

TEST_F(SquadTest, ThePreviewsFollowTheDeck) {
    // Doc is not in the deck yet, so its preview is hidden; equipping it is enough to show it a
    // frame later.
    const Entity preview = Place(R"("_ComradePreview": {}, "_ComradeRef": {"Comrade": "Doc"})");
    RunFrames();
    EXPECT_FALSE(ObjectOf(preview).IsActive());
    Get<KRComradeService>().Equip(KRComrades::Doc, 0);
    RunFrames();
    EXPECT_TRUE(ObjectOf(preview).IsActive());
}

TEST_F(SquadTest, AStraferSidestepsOnItsOwnSideOfTheTarget) {
    const Entity target = Place(R"("_Spawned": {})");
    const Entity strafer =
        Place(R"("NavMeshAgent": {}, "_NavMeshAgentRef": {"instance": "."}, "_Spawned": {}, "_NeedInit": {},
        "_Movement": {}, "_FindTargetRange": {"radius": 30}, "_Range": {"value": 12},
        "_CanFollowTarget": {"offsetToTarget": 10}, "_StrafeOnAim": {"strafeChance": 100})",
              {0, 0, 9});
    strafer.Add<AttackTarget>().TargetPackedEntity = target.Pack();
    RunUntil([&] { return strafer.Has<StrafeOnAimTimer>(); }, 0.1f);
    const Vec3 point = strafer.Get<StrafeOnAim>().targetPosition;
    // The target is at the origin, so the length is the distance to it: 11, between the follow
    // offset of 10 and the range of 12. A z of at least 0 is the side on which the strafer stands.
    EXPECT_NEAR(Length(point), 11, 0.01f);
    EXPECT_GE(point.z, 0);

    // The strafer near z = 9 is now about 19 from its target, beyond its range of 12 though still
    // within the search radius of 30, and that ends the strafe.
    ObjectOf(target).SetPosition({0, 0, -10});
    RunFrames();
    EXPECT_FALSE(strafer.Has<StrafeOnAimTimer>());
}

}  // namespace
}  // namespace game
