/*
 * Follows entities from the scene objects that describe them to their removal, and checks the
 * timers and requests that systems clear. The fixture starts a root first and then registers its
 * provider components; tests build objects from JSON, let a frame turn them into entities and
 * compare the world with the object tree.
 */
#include "korvane/ecs/requests.h"
#include "korvane/korvane_test.h"

namespace korvane {
namespace {

using testing::HasSubstr;

struct Fuel : IEcsInit, IKRPoolRestore {
    float left = 0;
    float capacity = 0;
    KR_FIELDS(capacity);
    // Runs when the component is first set up and again on a pool reset, which is why fuel spent
    // down to 3 returns to 40.
    void Init() { left = capacity; }
};

struct Fuse : IKREcsTimer {};
struct Blown {};
struct Poke : IKREcsRequest {};

class KREntityTest : public KorvaneTest {
protected:
    KREntityTest() { AddProviders<Fuel, Fuse>(TypeRegistry::Get()); }

    Root& _root = Start();
};

TEST_F(KREntityTest, AnObjectBecomesOneEntityWithInitialisedComponentsAndTakesItAlong) {
    SceneObject& car =
        Build(R"({"position": [1, 2, 3], "components": {"KREntity": {"mapChildren": true}, "_Fuel": {"capacity": 40}},
        "children": {"wheel": {}, "spare": {"active": false}, "driver": {"components": {"KREntity": {}}}}})");
    RunFrames();
    // Injecting again after the frame must not make further entities: the car and the driver stay
    // the only two. The active wheel shares the car's entity, the inactive spare has none.
    Container().Inject(car, false);
    const Entity entity = EntityOf(car).value();
    EXPECT_EQ(GetWorld().EntityCount(), 2);
    EXPECT_EQ(entity.Get<TransformRef>().InitialPosition, Vec3(1, 2, 3));
    EXPECT_EQ(EntityOf(car.Child(0)), entity);
    EXPECT_FALSE(EntityOf(car.Child(1)));
    EXPECT_NE(EntityOf(car.Child(2)), entity);

    entity.Get<Fuel>().left = 3;
    car.Require<IKRPoolReset>().PoolReset();
    EXPECT_EQ(entity.Get<Fuel>().left, 40);

    car.Destroy();
    RunFrames();
    EXPECT_EQ(GetWorld().EntityCount(), 0);
}

TEST_F(KREntityTest, ChoosesItsWorldAndRefusesAProviderWithoutAnEntity) {
    auto& worlds = Container().Require<IKRWorldsService>();
    Build(R"({"components": {"KREntity": {"krEcsWorld": "Events"}}})");
    RunFrames();
    EXPECT_EQ(worlds.GetWorldByName("Events")->EntityCount(), 1);
    EXPECT_THAT(test::ThrownBy([] { Build(R"({"components": {"_Fuel": {}}})"); }),
                HasSubstr("built.json:1: 'built' has"));
}

TEST_F(KREntityTest, DestroyingTheDefaultWorldLeavesNoneBehind) {
    KRContainer container;
    container.Bind(Database(R"({"type": "KREcsWorldsDatabase", "containers": [{"name": "Default", "id": "w1"}]})"));
    auto& worlds = container.Create<IKRWorldsService, KRWorldsService>();
    container.Inject();
    // A matching guid is not enough: under the name None the world stays, and only the matching
    // pair of guid and name below removes it.
    worlds.DestroyWorld({"w1", "None"});
    EXPECT_EQ(worlds.GetWorldByGuid("w1"), worlds.Default());
    EXPECT_TRUE(worlds.Default());
    worlds.DestroyWorld({"w1", "Default"});
    EXPECT_FALSE(worlds.Default());
    EXPECT_TRUE(worlds.GetWorldsName().empty());
}

TEST_F(KREntityTest, ATimerEndsAtZeroOrWhenItIsNoNumberAndStandsStillWithTime) {
    _root.update->TimerHere<Fuse, Blown>();
    const auto lit = [](float seconds) { return GetWorld().Create(Fuse{{seconds}}); };
    // 0.0625 is exact in binary and reaches zero in one step of that length, 0.0626 leaves a small
    // rest, and NaN counts as ended. At time scale 0 the rest is not used up.
    const Entity exact = lit(0.0625f), longer = lit(0.0626f), broken = lit(NAN);
    RunFrames(1, 0.0625f);
    EXPECT_TRUE(exact.Has<Blown>() && !exact.Has<Fuse>() && broken.Has<Blown>());
    Time::SetScale(0);
    RunFrames();
    EXPECT_TRUE(longer.Has<Fuse>());
    EXPECT_EQ(_root.update->Systems()[0]->Name(), "TimerHere<Fuse,Blown>");
}

TEST_F(KREntityTest, ARequestIsFoundByItsTargetAndEndsAtItsStep) {
    _root.update->DelHere<Poke>();
    const Entity target = GetWorld().Create(Blown());
    const Entity request = GetWorld().Create(Poke{{target.Pack()}});
    // The target carries a request to itself too, so the search finds two. Removing Poke leaves
    // the request entity without components and ends it, while Blown keeps the target alive.
    target.Add(Poke{{target.Pack()}});
    EXPECT_EQ(FindRequests<Poke>(GetWorld(), target.Pack()).size(), 2u);
    EXPECT_FALSE(Has<Poke>(GetWorld(), {target.Id(), target.Pack().generation + 1}));
    RunFrames();
    EXPECT_FALSE(Has<Poke>(GetWorld(), target.Pack()) || request.IsAlive());
    EXPECT_TRUE(target.IsAlive());
}

}  // namespace
}  // namespace korvane
