/*
 * Sends each listed kind of enemy against the squad twice, the second time as the same entity
 * taken back from its pool. Each round goes through Send, Fight, a wait until the enemy leaves
 * play, and Regroup. Fight waits for the squad's first wound, so the squad must be at full health
 * when it starts, which is what Regroup restores. A state left over from the first life, such as
 * death, lost health or a shrunken body, would show up in the second.
 */
#include "engine/animation/rig.h"
#include "game/ids/tags.h"
#include "game/model/battle/aiming.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/movement/patrol.h"
#include "game/model/objects/visibility.h"
#include "game/model/parameters/parameters.h"
#include "game/model/spawning/spawn_points.h"
#include "game/model/squad/squad.h"
#include "game/model/waves/waves.h"
#include "game/services/level/enemy_service.h"
#include "game/services/level/spawn_entity.h"
#include "game/systems/field_test.h"

namespace game {
namespace {

/// The real squad of three against one enemy at a time of each kind that waves bring, in sight of the camera.
class EnemyKindsTest : public FieldTest {
protected:
    static constexpr Vec3 kArrival{0, 0, 14};
    // Far more health than the squad can shoot away while it waits to be wounded.
    static constexpr float kUnhurtable = 1e7f;
    static constexpr float kCloseEnough = 8;  // metres

    /// As a wave sends one.
    static Entity Send(const KRTag& kind) {
        const KRPrefab prefab = Get<EnemyService>().GetEnemyPrefab(kind);
        const Entity enemy = SpawnEntity(Get<IKRPoolsService>(), GetWorld(), prefab, {.Position = kArrival});
        enemy.Add<SpawnedEvent>();
        // GetOrAdd, because an entity back from the pool may still carry these from its first
        // life.
        enemy.GetOrAdd<WaveUnit>();
        enemy.GetOrAdd<ChasePlayer>();
        enemy.GetOrAdd<EnemyLevel>().value = 0;
        return enemy;
    }

    /// Health that the squad has lost, from its fullest.
    static float Wounds() {
        // Enemies are characters with health too, so they have to be skipped here.
        float lost = 0;
        for (Entity member : All<Character, Health, Spawned>()) {
            if (member.Has<Enemy>()) continue;
            lost += member.Get<Health>().maxValue - member.Get<Health>().value;
        }
        return lost;
    }

    /// Holds the squad's fire off it until it has drawn blood; then the player goes after it until it falls.
    void Fight(Entity enemy) {
        Health& health = enemy.Get<Health>();
        // Well above maxValue on purpose, so that an enemy cannot fall before it has shown that it
        // can hurt.
        health.value = kUnhurtable;
        RunUntil([] { return Wounds() > 0; }, 60);
        // Brings the health back to an ordinary full bar: with a maxValue of 100, some 1e7 left
        // over becomes 100. A value already below the maximum is kept.
        health.value = std::min(health.value, health.maxValue);
        RunUntil(
            [&] {
                // The condition also steers: at each check it turns the stick towards the enemy on
                // the ground plane, and lets go within 8 metres.
                const Vec3 way = PositionOf(enemy) - PositionOf(ThePlayer());
                const bool far = Length(Flat(way)) > kCloseEnough;
                Get<IInputService>().SetInput(far ? Normalized(Vec2(way.x, way.z)) : Vec2(0, 0));
                return enemy.Has<Die>();
            },
            60);
        // Otherwise the player would go on walking in the last direction after the fight.
        Get<IInputService>().SetInput({0, 0});
    }

    /// Heals the squad and gathers it at the start again.
    void Regroup() {
        for (Entity member : All<Character, Health, Spawned>()) member.Get<Health>().Init();
        ObjectOf(ThePlayer()).SetPosition(kZero);
        // Only the player is moved by hand; the others get time to come back to it.
        RunSeconds(2);
    }
};

TEST_F(EnemyKindsTest, EachKindHurtsTheSquadAndFallsToItAlsoWhenItComesBackFromItsPool) {
    const KRTag kinds[] = {KRTags::Enemies__melee_01,     KRTags::Enemies__melee_02,   KRTags::Enemies__range_01,
                           KRTags::Enemies__range_02,     KRTags::Enemies__range_03,   KRTags::Enemies__range_04,
                           KRTags::Enemies__grenadier_01, KRTags::Enemies__kamikaze_01};
    Deploy({KRComrades::Rookie, KRComrades::Buckshot});
    for (const KRTag& kind : kinds) {
        SCOPED_TRACE(kind.Name());
        const Entity fresh = Send(kind);
        RunFrames();
        EXPECT_TRUE(fresh.Has<IsVisible>());
        ASSERT_NO_THROW(Fight(fresh));
        // Keeps the smallest share of the starting size seen until the enemy leaves play. A body
        // that came at scale 2 and shrank to 0.8 gives 0.4, which passes; one that vanished at
        // full size leaves 1.
        float smallest = 1;  // of its size when it came
        RunUntil([&] {
            smallest = std::min(smallest, ObjectOf(fresh).LocalScale().x / fresh.Get<TransformRef>().InitialScale.x);
            return !fresh.Has<Spawned>();
        });
        EXPECT_LT(smallest, 0.5f) << "its body went at full size";
        Regroup();

        const Entity reused = Send(kind);
        // The checks below are about reuse and would prove nothing on a new entity, so the test
        // stops here if the pool made one.
        ASSERT_EQ(reused, fresh) << "the pool made another";
        RunFrames();
        EXPECT_FALSE(reused.Has<Die>());
        EXPECT_EQ(reused.Get<Health>().value, reused.Get<Health>().maxValue);
        EXPECT_EQ(ObjectOf(reused).LocalScale(), reused.Get<TransformRef>().InitialScale);
        // Not every kind has a rig to aim with, so those without one are passed over.
        if (const auto* rig = reused.TryGet<IKRigRef>(); rig && rig->rigBuilder) {
            EXPECT_TRUE(rig->rigBuilder->IsEnabled()) << "it came back into view without its aim";
        }
        ASSERT_NO_THROW(Fight(reused));
        RunUntil([&] { return !reused.Has<Spawned>(); });
        Regroup();
    }
}

}  // namespace
}  // namespace game
