/*
 * Checks the life of entities and of the components they hold. An entity ends with Destroy or with
 * its last component; its id is then given out again under a higher generation, by which old
 * handles and packed forms are told from the heir. The later tests cover component storage:
 * addresses that stay put, release of what components own, destructors that call back into the
 * world, and what a reused slot contains.
 */
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/ecs/components.h"
#include "support/expected_errors.h"

namespace engine {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

// The token lets a test count the living copies by use_count, or run code of its own when the last
// copy goes, through the deleter.
struct Loot {
    std::string name;
    std::shared_ptr<void> token;
};

struct Stunned : TransientComponent {};
struct Burning : TransientComponent {
    float seconds = 0;
};

struct Contacts {
    std::vector<int> others;
    int resets = 0;

    // Counts its calls so that a test can tell when the store makes them; clear() empties the
    // vector but keeps its capacity.
    void AutoReset() {
        others.clear();
        ++resets;
    }
};

TEST(Entity, PackedFormResolvesOnlyWhileThatEntityLives) {
    World world;
    const Entity first = world.Create(Health{});
    EXPECT_EQ(first.Pack(), (PackedEntity{0, 1}));
    EXPECT_EQ(world.Unpack(first.Pack()), first);

    first.Destroy();
    // None may resolve: the default form, the ended entity itself, wrong generations and ids
    // outside the store. {0, 2} belongs to nobody yet, but names the next entity that takes id 0.
    for (PackedEntity never : {PackedEntity{}, {0, 1}, {0, -1}, {0, 2}, {-1, 1}, {1, 1}, {9999, 1}}) {
        EXPECT_FALSE(world.Unpack(never)) << never.id << ", " << never.generation;
    }

    EXPECT_EQ(world.Create(Health{}).Pack(), (PackedEntity{0, 2}));
    EXPECT_FALSE(world.Unpack(first.Pack()));
}

TEST(Entity, EndsWithItsLastComponent) {
    World world;
    const Entity entity = world.Create(Health{});
    entity.Add<Poisoned>();
    entity.Delete<Health>();
    // Deleting an absent component does nothing, so the entity lives on by Poisoned alone.
    entity.Delete<Dead>();
    EXPECT_TRUE(entity.IsAlive());

    entity.Delete<Poisoned>();
    EXPECT_FALSE(entity.IsAlive());
    EXPECT_EQ(world.EntityCount(), 0);
}

TEST(Entity, OnceEndedThrowsAndNeverTouchesTheHeirOfItsId) {
    World world;
    const Entity ended = world.Create(Health{});
    ended.Destroy();
    // Takes over id 0. Its 7 would change if a use of the ended handle went by id alone.
    const Entity heir = world.Create(Health{7});

    const std::function<void()> uses[] = {
        [&] { ended.Get<Health>(); },    [&] { ended.Has<Health>(); },  [&] { ended.Add<Dead>(); },
        [&] { ended.Delete<Health>(); }, [&] { ended.Set(Health{1}); }, [&] { ended.DeleteTransient(); },
        [&] { ended.Destroy(); },
    };
    for (const auto& use : uses) EXPECT_THAT(ThrownBy(use), HasSubstr("had ended"));
    EXPECT_EQ(heir.Get<Health>().points, 7);
}

TEST(Entity, ReportsAnAbsentOrARepeatedComponentByName) {
    World world;
    const Entity entity = world.Create(Health{7});
    EXPECT_EQ(entity.TryGet<Dead>(), nullptr);
    EXPECT_EQ(ThrownBy([&] { entity.Get<Dead>(); }), "Entity 0 has no Dead (it has: Health)");

    ExpectedErrors errors;
    // Adding a component twice reports an error but does not throw: the old 7 stays and is
    // returned. GetOrAdd returns it without a report, and Set replaces it, so there is a single
    // message.
    EXPECT_EQ(entity.Add(Health{8}).points, 7);
    EXPECT_EQ(entity.GetOrAdd<Health>().points, 7);
    EXPECT_EQ(entity.Set(Health{9}).points, 9);
    EXPECT_THAT(errors.Messages(), ElementsAre("Entity 0 already has Health"));
}

TEST(Entity, TakesComponentTypesAsValues) {
    World world;
    const Entity entity = world.Create(Poisoned{});
    const ComponentType health = ComponentType::Of<Health>();
    entity.AddDefault(health);
    EXPECT_EQ(entity.Get<Health>().points, 100);
    entity.Delete(health);
    EXPECT_FALSE(entity.Has(health));

    // A default ComponentType stands for no type: Has and Delete accept it, while AddDefault
    // throws.
    const ComponentType none;
    EXPECT_FALSE(entity.Has(none));
    entity.Delete(none);
    EXPECT_THAT(ThrownBy([&] { entity.AddDefault(none); }), HasSubstr("None"));
    EXPECT_THAT(entity.ComponentTypes(), ElementsAre(ComponentType::Of<Poisoned>()));
}

TEST(Entity, DeleteTransientKeepsTheOtherComponents) {
    World world;
    const Entity entity = world.Create(Stunned{});
    entity.Add<Burning>();
    entity.Add<Health>();
    entity.DeleteTransient();
    EXPECT_THAT(entity.ComponentTypes(), ElementsAre(ComponentType::Of<Health>()));

    // Set adds the component when it is absent. Once Health is gone, Burning is the last
    // component, so deleting the transient ones ends the entity.
    entity.Set(Burning{.seconds = 2});
    entity.Delete<Health>();
    entity.DeleteTransient();
    EXPECT_FALSE(entity.IsAlive());
}

TEST(Components, StayInPlaceAndAlignedWhileTheWorldGrows) {
    struct alignas(64) Wide {};
    World world;
    const Entity first = world.Create(Health{7});
    const Health* health = &first.Get<Health>();
    // Enough entities to make the store grow. References such as the one behind health must
    // survive that, so growth may not move existing components.
    for (int i = 0; i < 3000; ++i) world.Create(Health{i});

    const Entity last = world.Entities().back();
    EXPECT_EQ(&first.Get<Health>(), health);
    EXPECT_EQ(last.Get<Health>().points, 2999);
    EXPECT_FALSE(last.Has<Wide>());
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(&last.Add<Wide>()) % alignof(Wide), 0u);
}

TEST(Components, LetGoOfWhatTheyHoldWhenTheyTheirEntityOrTheWorldEnds) {
    const auto token = std::make_shared<int>();
    {
        World world;
        const Loot loot{"a name that is too long to be stored in place", token};
        const Entity keeper = world.Create(Health{});
        keeper.Add(loot);
        world.Create(loot).Destroy();
        world.Create(loot);
        keeper.Delete<Loot>();
        // The three owners are token itself, loot and the third entity. The keeper's copy and that
        // of the destroyed entity must be gone already.
        EXPECT_EQ(token.use_count(), 3);
    }
    EXPECT_EQ(token.use_count(), 1);
}

TEST(Components, MayChangeTheWorldFromTheirDestructors) {
    World world;
    // Runs as the deleter of the token, which shared_ptr calls even for a null pointer. It
    // therefore creates 1000 entities with Loot while Destroy is still releasing a Loot, and the
    // store has to bear being changed at that moment.
    const auto spawnMany = [&](void*) {
        for (int i = 0; i < 1000; ++i) world.Create(Loot{"spawned"});
    };
    const Entity entity = world.Create(Health{});
    entity.Add(Loot{.token = {nullptr, spawnMany}});
    entity.Destroy();
    EXPECT_EQ(world.EntityCount(), 1000);
    EXPECT_EQ((world.Query<With<Loot>, Without<Health>>().Count()), 1000);
}

TEST(Components, ArriveWithTheirDefaultsInAReusedSlot) {
    World world;
    const Entity entity = world.Create(Poisoned{});
    Health& stale = entity.Add(Health{7});
    entity.Delete<Health>();
    // Dirties the slot that the deleted Health left, so that 100 below can come only from defaults
    // written anew.
    stale.points = 8;
    EXPECT_EQ(entity.Add<Health>().points, 100);
}

// Counts default constructions only; the implicit copy and move constructors leave the number
// alone.
struct Counted {
    static inline int made = 0;
    Counted() { ++made; }
};

TEST(Components, AddedWithAValueAreMadeOnlyAsThatValue) {
    World world;
    const Entity entity = world.Create(Counted{});
    entity.Add<Health>();
    entity.Delete<Counted>();
    Counted::made = 0;
    entity.Add(Counted{});
    entity.Delete<Counted>();
    entity.Set(Counted{});
    world.Create(Counted{});
    // One for each Counted{} written above, in Add, Set and Create. A slot that was default-made
    // first and then assigned would raise the number.
    EXPECT_EQ(Counted::made, 3);
    entity.Delete<Counted>();
    entity.Add<Counted>();
    // Without a value the store makes the default itself, which is the fourth.
    EXPECT_EQ(Counted::made, 4);
}

TEST(Components, AutoResetRunsOnANewSlotAndAtDeletionAndKeepsMemory) {
    World world;
    const Entity entity = world.Create(Health{});
    EXPECT_EQ(entity.Add<Contacts>().resets, 1);
    entity.Get<Contacts>().others.assign(50, 1);
    entity.Delete<Contacts>();

    const Contacts& again = entity.Add<Contacts>();
    // One reset on the new slot and one at deletion. The second Add causes no third and does not
    // rebuild the object, or resets would start over and the capacity of 50 would be lost.
    EXPECT_EQ(again.resets, 2);
    EXPECT_TRUE(again.others.empty());
    EXPECT_GE(again.others.capacity(), 50u);
}

}  // namespace
}  // namespace engine
