/*
 * Checks the sets of entities that World::Query keeps up to date as components come and go. The
 * fixture's living set starts as 1, 2, 3, and each test changes entities inside or outside a walk,
 * then reads the set back through Healths, which is itself a walk. A change to a set under a walk
 * is held back until its outermost walk ends. The last test compares the set with a plain search
 * after many random changes.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "engine/ecs/components.h"
#include "support/expected_errors.h"

namespace engine {
namespace {

using namespace test;
using testing::ElementsAre;

class EntitySetTest : public testing::Test {
protected:
    World _world;
    Entity _one = _world.Create(Health{1});
    Entity _two = _world.Create(Health{2});
    Entity _three = _world.Create(Health{3});
    EntitySet _living = _world.Query<With<Health>, Without<Dead>>();
};

TEST_F(EntitySetTest, NewcomersGoLastAndTheLastFillsAGap) {
    // Leaving swaps the last member into the gap: 1, 2, 3 becomes 3, 2. Coming back appends, which
    // gives 3, 2, 1.
    _one.Add<Dead>();
    EXPECT_THAT(Healths(_living), ElementsAre(3, 2));
    _one.Delete<Dead>();
    EXPECT_THAT(Healths(_living), ElementsAre(3, 2, 1));
    EXPECT_EQ(_living.First(), _three);
    // Ids count from 0, so id 2 belongs to _three.
    EXPECT_EQ(*std::ranges::find(_living, 2, &Entity::Id), _three);
}

TEST_F(EntitySetTest, AWalkedSetWaitsForItsOutermostWalkWhileOthersChangeAtOnce) {
    const EntitySet dead = _world.Query<With<Dead>>();
    for (Entity entity : _living) {
        if (entity != _one) continue;
        _two.Add<Dead>();
        _world.Create(Health{4});
        // Read twice because the end of the first inner walk must not let the waiting changes in
        // while the outer one still runs. The dead set is under no walk and so has its member at
        // once.
        EXPECT_THAT(Healths(_living), ElementsAre(1, 2, 3));
        EXPECT_THAT(Healths(_living), ElementsAre(1, 2, 3));
        EXPECT_THAT(Healths(dead), ElementsAre(2));
    }
    // Leavers go before newcomers join: 3 fills the gap of 2, then 4 is appended. The other way
    // round would give 1, 4, 3.
    EXPECT_THAT(Healths(_living), ElementsAre(1, 3, 4));
}

TEST_F(EntitySetTest, AWalkEndsAlsoByBreakOrException) {
    for (Entity entity : _living) {
        entity.Add<Dead>();
        break;
    }
    EXPECT_EQ(_living.Count(), 2);

    ThrownBy([&] {
        for (Entity entity : _living) {
            // The first walk left the set as 3, 2, so this marks _three. The Get on the next line
            // throws, and unwinding must still end the walk and apply the removal.
            entity.Add<Dead>();
            entity.Get<Poisoned>();
        }
    });
    EXPECT_THAT(Healths(_living), ElementsAre(2));
}

TEST_F(EntitySetTest, AWalkMeetsNeitherAnEndedEntityNorTheHeirOfItsId) {
    std::vector<Entity> met;
    for (Entity entity : _living) {
        met.push_back(entity);
        if (entity != _one) continue;
        _two.Destroy();
        // The newcomer reuses the id of _two while the walk still has that place ahead of it.
        // Comparing ids alone would make the walk meet the newcomer there, so the generation has
        // to count as well.
        EXPECT_EQ(_world.Create(Health{4}).Id(), _two.Id());
    }
    EXPECT_THAT(met, ElementsAre(_one, _three));
    EXPECT_THAT(Healths(_living), ElementsAre(1, 3, 4));
}

TEST_F(EntitySetTest, AWalkWithComponentsMeetsWhatAPlainWalkMeetsAlsoWhenTheStoreGrows) {
    std::vector<int> met;
    for (auto [entity, health] : _living.Each<Health>()) {
        met.push_back(health.points);
        health.points *= 10;
        if (entity != _one) continue;
        _two.Destroy();
        EXPECT_EQ(_world.Create(Health{4}).Id(), _two.Id());
        // _three leaves the set only after the walk, so it is still met and its 3 becomes 30,
        // although the column has grown in between.
        _three.Add<Dead>();
        // Enough newcomers to move every column.
        for (int i = 0; i < 600; ++i) _world.Create(Health{5});
    }
    EXPECT_THAT(met, ElementsAre(1, 3));
    EXPECT_EQ(_one.Get<Health>().points, 10);
    EXPECT_EQ(_three.Get<Health>().points, 30);
    // _one, the heir of _two's id and the 600 newcomers: 1 + 1 + 600 = 602.
    EXPECT_EQ(_living.Count(), 602);
}

TEST_F(EntitySetTest, AWalkWithComponentsThrowsNamingOneThatAMemberLacks) {
    // _one has no Poisoned, so the first walk throws. The component also keeps _two alive when its
    // Health is deleted below; otherwise it would end, and the walk would pass over it instead of
    // throwing.
    _two.Add<Poisoned>();
    EXPECT_THAT(ThrownBy([&] {
                    for ([[maybe_unused]] auto [entity, health, poisoned] : _living.Each<Health, Poisoned>()) {
                    }
                }),
                testing::HasSubstr("has no Poisoned"));

    std::vector<int> met;
    EXPECT_THAT(ThrownBy([&] {
                    for (auto [entity, health] : _living.Each<Health>()) {
                        met.push_back(health.points);
                        _two.Delete<Health>();
                    }
                }),
                testing::HasSubstr("has no Health"));
    EXPECT_THAT(met, ElementsAre(1));
    EXPECT_THAT(Healths(_living), ElementsAre(1, 3));
}

TEST_F(EntitySetTest, IsSharedByCompositionInAnySpellingButNotBetweenWorlds) {
    const EntitySet poisoned = _world.Query<With<Health, Poisoned>>();
    _three.Add<Poisoned>();
    _one.Add<Poisoned>();
    EXPECT_THAT(Healths(poisoned), ElementsAre(3, 1));
    // The order 3, 1 is the order of poisoning, so the other spelling has reached the same set.
    EXPECT_THAT(Healths(_world.Query<With<Poisoned, Health>>()), ElementsAre(3, 1));

    World other;
    EXPECT_FALSE((other.Query<With<Health, Poisoned>>().First()));
}

TEST_F(EntitySetTest, HoldsAnEntityOnceEvenWhenAComponentIsNamedTwice) {
    // _two meets the condition only when Dead goes, after _one has joined, hence 1, 2. Naming a
    // type twice must neither add a member twice nor keep one out.
    const EntitySet twice = _world.Query<With<Poisoned, Health, Poisoned>, Without<Dead, Dead>>();
    _one.Add<Poisoned>();
    _two.Add<Dead>();
    _two.Add<Poisoned>();
    _two.Delete<Dead>();
    EXPECT_THAT(Healths(twice), ElementsAre(1, 2));
}

// Makes a new entity while there are fewer than 12, otherwise picks one of them. One time in eight
// it destroys that entity, else it toggles one of three components. Deleting the last component
// ends the entity too, so both ways of ending are exercised.
void ChangeAtRandom(World& world, std::minstd_rand& random) {
    constexpr ComponentType kTypes[] = {ComponentType::Of<Health>(), ComponentType::Of<Poisoned>(),
                                        ComponentType::Of<Dead>()};
    const std::vector<Entity> all = world.Entities();
    const Entity entity = all.size() < 12 ? world.NewEntity() : all[random() % all.size()];
    const ComponentType type = kTypes[random() % std::size(kTypes)];
    if (random() % 8 == 0) return entity.Destroy();
    entity.Has(type) ? entity.Delete(type) : entity.AddDefault(type);
}

TEST_F(EntitySetTest, AgreesWithAFullSearchAfterRandomChangesInAndOutOfWalks) {
    // The fixed seed makes a failure repeat with the same sequence of changes.
    std::minstd_rand random(1);
    for (int round = 0; round < 500; ++round) {
        ChangeAtRandom(_world, random);
        for ([[maybe_unused]] Entity entity : _living) {
            for (int i = 0; i < 3; ++i) ChangeAtRandom(_world, random);
        }

        std::vector<Entity> expected = _world.Entities();
        std::erase_if(expected, [](Entity entity) { return !entity.Has<Health>() || entity.Has<Dead>(); });
        ASSERT_EQ(_living.Count(), std::ssize(expected));
        // Equal counts, with every expected entity found exactly once, leave no room for a stray
        // or doubled member.
        for (Entity entity : expected) ASSERT_EQ(std::ranges::count(_living, entity), 1);
    }
}

}  // namespace
}  // namespace engine
