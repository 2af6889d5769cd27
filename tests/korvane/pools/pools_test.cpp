/*
 * Runs the pool services on small in-memory databases and watches their objects over whole frames.
 * StartPools provides the assets, binds the databases, creates the services and adds the lifecycle
 * systems; the tests then spawn, despawn, load scenes and step frames. The service is a template
 * parameter, so the same content serves the default, the split and the plain one. Many checks rest
 * on a Ref turning false once its object is destroyed.
 */
#include <gmock/gmock.h>

#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/lifecycle_systems.h"
#include "korvane/korvane_test.h"
#include "korvane/pools/split_pool_service.h"
#include "support/expected_errors.h"

namespace korvane {
namespace {

// The database has a record for kUnmade but no prefabData in it, and it has kDud only when a test
// passes that record to StartPools.
const KRPrefab kShell("p1", "Ammo/Shell"), kUnmade("p2", "Ammo/Unmade"), kCrate("p3", "Ammo/Crate"),
    kDud("p4", "Ammo/Dud");

// The default of 0 differs from the 3 in the templates, so a 3 in a returned object shows that the
// template's value was put back.
struct Charge : IKRPoolRestore {
    int left = 0;
    KR_FIELDS(left);
};

class PoolsTest : public KorvaneTest {
protected:
    /// `first` is a record that comes before all the others.
    template <class Service>
    IKRPoolsService& StartPools(std::string_view first = "") {
        AddProviders<Charge>(TypeRegistry::Get());
        Provide("yard", "{}");
        // Charge has no field called right, and that makes this template the faulty one.
        Provide("dud", R"({"components": {"KREntity": {}, "_Charge": {"left": 3, "right": 1}}})");
        Provide(
            "shell",
            R"({"components": {"KREntity": {}, "_NeedInit": {}, "_AutoDestroy": {"delay": 0.1}, "_Charge": {"left": 3}}})");
        Root& root = Start([first](IKRContainer& container) {
            container.Bind(Database(R"({"type": "KRScenesDatabase", "groups": [
                {"name": "Levels", "id": "g", "scenes": [{"name": "Yard", "id": "s1", "scene": "yard"}]}]})"));
            // The record becomes a std::string so that it can be joined to the literals. It has to
            // bring its own trailing comma, because the shell's record follows it directly; an
            // empty one leaves the array valid.
            container.Bind(Database(
                R"({"type": "KRPoolsDatabase", "prefabsGroupContainers": [{"name": "Ammo", "id": "a", "prefabContainers": [)" +
                std::string(first) +
                R"({"name": "Shell", "id": "p1", "prefabData": {"prefabAssetReference": "shell", "maxPoolSize": 2, "spawnOnInitCount": 3}},
                {"name": "Unmade", "id": "p2"},
                {"name": "Crate", "id": "p3", "prefabData": {"type": "KRSplitPrefabData", "prefabAssetReference": "shell",
                                                             "poolSceneData": [{"scene": "Levels/Yard"}]}}]}]})"));
            container.Create<IKRScenesService, KRScenesService>();
            container.Create<IKRPoolsService, Service>();
        });
        root.update->Add<AutoDestroySystem>()
            .Add<InitSystem>()
            .TimerHere<InitDelayTimer>()
            .template Add<DestroyTimerSystem>();
        root.late->Add<DestroySystem>();

        auto& pools = Container().Require<IKRPoolsService>();
        // Creating the service is not enough to initialize it; the one frame below completes the
        // load.
        EXPECT_FALSE(pools.IsInitialized());
        RunFrames();
        EXPECT_EQ(pools.GetLoadValue(), 1);
        return pools;
    }
};

TEST_F(PoolsTest, ATemplateThatContentGotWrongHasNoPoolAndTheRestAreBuilt) {
    const test::ExpectedErrors errors;
    // The faulty record comes first, so a shell that spawns shows that the error did not stop the
    // records after it.
    IKRPoolsService& pools = StartPools<KRDefaultPoolsService>(
        R"({"name": "Dud", "id": "p4", "prefabData": {"prefabAssetReference": "dud"}},)");
    EXPECT_TRUE(pools.IsInitialized());
    // An assertion, because the next line reads the first message and must not run on an empty
    // list.
    ASSERT_EQ(errors.Messages().size(), 1u);
    EXPECT_THAT(errors.Messages()[0], testing::HasSubstr("right"));
    EXPECT_FALSE(pools.Spawn(kDud));
    EXPECT_TRUE(pools.Spawn(kShell));
}

TEST_F(PoolsTest, AnObjectLivesItsLifeAndComesBackCleanWithTheSameEntity) {
    IKRPoolsService& pools = StartPools<KRDefaultPoolsService>();
    EXPECT_EQ(GetWorld().EntityCount(), 2);  // The third of the warm-up did not fit.
    EXPECT_FALSE(pools.Spawn(kUnmade));

    const Ref<SceneObject> shell = pools.Spawn(kShell, {.Position = kUp});
    const Entity entity = EntityOf(*shell).value();
    EXPECT_FALSE(shell->Parent());
    EXPECT_EQ(entity.Get<TransformRef>().InitialPosition, kUp);
    entity.Add<Spawned>();
    entity.Get<Charge>().left = 0;
    // The delay is met on whole frames: Init is still absent after two of them and there after the
    // third.
    StartTimer<InitDelayTimer>(entity, 0.02f);
    RunFrames(2);
    EXPECT_FALSE(entity.Has<Init>());
    RunFrames();
    EXPECT_TRUE(entity.Has<Init>());

    while (shell->IsActive()) RunFrames();
    // The shell's life is 0.1 seconds, and the tolerance leaves about two frames for the start and
    // for rounding up to a whole frame.
    EXPECT_NEAR(Time::Elapsed(), 0.1f, 2.1f * kFrame);
    EXPECT_FALSE(entity.Has<Init>() || entity.Has<DestroySelfRequest>() || entity.Has<DestroyImmediateSelfRequest>());
    EXPECT_EQ(entity.Get<Charge>().left, 3);
    // The pool has already taken the shell back at the end of its life, so a second return is
    // refused.
    EXPECT_FALSE(pools.Despawn(shell));
    // The other warmed-up shell is idle too, so getting this one shows that the last one returned
    // is the first to go out again.
    EXPECT_EQ(pools.Spawn(kShell), shell);
}

TEST_F(PoolsTest, WhatNoPoolTakesIsDestroyedButOnlyWhenItIsSpawned) {
    StartPools<KRPoolsService>();
    // The two objects differ only in Spawned. Both are asked to go, and the one without it stays.
    const Ref<SceneObject> placed = Build(R"({"components": {"KREntity": {}, "_Spawned": {}}})");
    const Ref<SceneObject> scenery = Build(R"({"components": {"KREntity": {}}})");
    RunFrames();
    const Entity request = GetWorld().Create(DestroyRequest{{EntityOf(*placed)->Pack()}, 0});
    EntityOf(*scenery)->Add<DestroyImmediateSelfRequest>();
    RunFrames();
    EXPECT_FALSE(placed || request.IsAlive());
    EXPECT_TRUE(scenery);
}

TEST_F(PoolsTest, AnEndingStopsCountingOnceItIsImmediateAndOnlyWhatIsSpawnedEnds) {
    StartPools<KRPoolsService>();
    const Ref<SceneObject> flare = Build(R"({"components": {"KREntity": {}, "_Spawned": {}, "_AutoDestroy": {}}})");
    // This entity has a delayed and an immediate ending at once but no Spawned, so neither may
    // remove it.
    const Entity held = GetWorld().Create(DestroySelfRequest{{}, 0.5f});
    held.Add<DestroyImmediateSelfRequest>();
    const Entity request = GetWorld().Create(DestroyRequest{{held.Pack()}, 0.01f});
    RunFrames();
    EXPECT_FALSE(flare);  // A delay of nothing ends it in the frame in which it first counts.
    EXPECT_FALSE(request.IsAlive());
    RunFrames(3);
    // Four frames have passed and the delay is still exactly 0.5, so it was not counted down
    // beside the immediate request.
    EXPECT_EQ(held.Get<DestroySelfRequest>().Delay, 0.5f);
    EXPECT_TRUE(held.Has<DestroyImmediateSelfRequest>());
}

TEST_F(PoolsTest, ObjectsDestroyedOutsideThePoolAreForgotten) {
    IKRPoolsService& pools = StartPools<KRDefaultPoolsService>();
    SceneObject& holder = SceneObject::Create("holder");
    const Ref<SceneObject> lost = pools.Spawn(kShell, {.Parent = holder});
    const Ref<SceneObject> kept = pools.Spawn(kShell);
    // The shell parented to the holder is destroyed with it, without passing through Despawn.
    holder.Destroy();
    RunFrames();
    EXPECT_FALSE(pools.Despawn(lost));
    // The pool has to pass over the lost shell here and still reach the one that is left.
    pools.DespawnAll();
    EXPECT_FALSE(kept->IsActive());
}

TEST_F(PoolsTest, AScenesPoolsLastFromItsLoadToItsUnload) {
    IKRPoolsService& pools = StartPools<KRSplitPoolService>();
    auto& scenes = Container().Require<IKRScenesService>();
    EXPECT_FALSE(pools.Spawn(kCrate));

    scenes.LoadScene({"s1", "Yard"}, false);
    RunFrames(2);
    EXPECT_TRUE(pools.IsInitialized());
    // One crate stays out and one goes back, so the unload is checked on both kinds.
    const Ref<SceneObject> out = pools.Spawn(kCrate), idle = pools.Spawn(kCrate);
    pools.Despawn(idle);
    // An idle object waits under a node named after its scene, below the common pool parent.
    EXPECT_EQ(idle->Path(), "~KR-POOL-PARENT~/~Yard~/shell");

    scenes.UnloadScene({"s1", "Yard"});
    RunFrames();
    EXPECT_FALSE(idle || pools.Spawn(kCrate) || pools.Despawn(out));
}

}  // namespace
}  // namespace korvane
