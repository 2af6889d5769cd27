/*
 * Checks how a SystemGroup drives its systems: added first, then Init, Run and Destroy. The test
 * systems either write their calls into a Diary shared through the group or walk filters that take
 * health from poisoned entities. An error inside a system is reported and costs that system alone,
 * whereas misuse of the group or of an unbound system throws to the caller.
 */
#include "engine/ecs/system.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/ecs/components.h"
#include "support/expected_errors.h"

namespace engine {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

// Handed to the group as a pointer and found again by its type through Shared<Diary>().
struct Diary : Object {
    std::vector<std::string> calls;
};

/// Writes each of its calls in the group's diary, and throws from the one that it is told to.
class Diarist final : public System {
public:
    explicit Diarist(std::string name, std::string failingCall = {})
        : _name(std::move(name)), _failingCall(std::move(failingCall)) {}

    std::string Name() const override { return _name; }

private:
    void OnInit(SystemGroup& group) override { Note(group, "init"); }
    void OnRun(SystemGroup& group) override { Note(group, "run"); }
    void OnDestroy(SystemGroup& group) override { Note(group, "destroy"); }

    void Note(SystemGroup& group, const std::string& call) const {
        group.Shared<Diary>().calls.push_back(call + " " + _name);
        // Fails after the note is written, so a failing call still shows in the diary.
        if (call == _failingCall) Fail("no {}", call);
    }

    std::string _name;
    std::string _failingCall;
};

struct PoisonSystem final : System {
    // Takes the system itself in order to register with it; the filter can be used only after the
    // group's Init has bound it to a world.
    Filter<With<Health, Poisoned>, Without<Dead>> victims{*this};

    void OnRun(SystemGroup&) override {
        for (Entity victim : victims) --victim.Get<Health>().points;
    }
};

/// Poisons as PoisonSystem does, and counts its runs; it may declare that it does nothing but walk its filter.
class CountingPoisonSystem final : public System {
public:
    explicit CountingPoisonSystem(bool onlyWalks) : _onlyWalks(onlyWalks) {}

    int runs = 0;

private:
    // A promise that skipping OnRun loses nothing while the filters are empty. OnRun here also
    // counts, which is how the test sees whether it was skipped.
    bool OnlyWalksItsFilters() const override { return _onlyWalks; }
    void OnRun(SystemGroup&) override {
        ++runs;
        for (Entity victim : _victims) --victim.Get<Health>().points;
    }

    bool _onlyWalks;
    Filter<With<Health, Poisoned>, Without<Dead>> _victims{*this};
};

/// Poisons every entity with health, at its turn in the pass.
struct PoisonerSystem final : System {
    Filter<With<Health>, Without<Poisoned>> healthy{*this};

    void OnRun(SystemGroup&) override {
        // Each Add takes the entity out of the very filter being walked, which works because the
        // set changes only after the walk.
        for (Entity entity : healthy) entity.Add<Poisoned>();
    }
};

class SystemGroupTest : public testing::Test {
protected:
    World _world;
    Diary _diary;
    SystemGroup _group{_world, &_diary};
};

TEST_F(SystemGroupTest, CallsItsSystemsInOrderAndAnErrorEndsOnlyOneOfThem) {
    ExpectedErrors errors;
    _group.Add(std::make_unique<Diarist>("A", "run"))
        .Add(std::make_unique<Diarist>("B", "init"))
        .Add(std::make_unique<Diarist>("C", "destroy"));
    // A weak reference: it turns false once Destroy has let go of the systems.
    const Ref<System> first = _group.Systems()[0].get();
    _group.Init();
    _group.Run();
    _group.Destroy();
    _group.Run();

    // B failed in Init, so it is neither run nor destroyed. A failed only in Run and is still
    // destroyed. Destroy goes backwards, C before A, and the Run after it calls nobody.
    EXPECT_THAT(_diary.calls, ElementsAre("init A", "init B", "init C", "run A", "run C", "destroy C", "destroy A"));
    EXPECT_THAT(errors.Messages(), ElementsAre("B: no init", "A: no run", "C: no destroy"));
    EXPECT_FALSE(first);
}

TEST_F(SystemGroupTest, BindsFiltersAndKnowsWhetherTheyWereEverReached) {
    const System& system = *_group.Add(std::make_unique<PoisonSystem>()).Systems()[0];
    const Entity victim = _world.Create(Health{10});
    _group.Init();
    EXPECT_EQ(system.Name(), "PoisonSystem");

    // Dead comes first, so this entity never matches the filter on its way to having Health and
    // Poisoned. The filter therefore still counts as unreached.
    const Entity corpse = _world.Create(Dead{});
    corpse.Add<Health>();
    corpse.Add<Poisoned>();
    corpse.Destroy();
    EXPECT_TRUE(system.HasUnreachedFilter());

    victim.Add<Poisoned>();
    _group.Run();
    victim.Add<Dead>();
    _group.Run();
    // Only the first run finds the victim: 10 - 1 = 9. The filter is empty again afterwards, yet
    // stays known as reached.
    EXPECT_EQ(victim.Get<Health>().points, 9);
    EXPECT_FALSE(system.HasUnreachedFilter());
}

TEST_F(SystemGroupTest, PassesOverOnlyASystemThatOnlyWalksItsEmptyFilters) {
    auto walker = std::make_unique<CountingPoisonSystem>(true);
    auto other = std::make_unique<CountingPoisonSystem>(false);
    const CountingPoisonSystem& onlyWalks = *walker;
    const CountingPoisonSystem& alwaysRuns = *other;
    _group.Add(std::make_unique<PoisonerSystem>()).Add(std::move(walker)).Add(std::move(other));
    _group.Init();
    _group.Run();
    EXPECT_EQ(onlyWalks.runs, 0);
    EXPECT_EQ(alwaysRuns.runs, 1);

    // The poisoner, earlier in the same pass, gives the filter its member.
    const Entity victim = _world.Create(Health{10});
    // Whether a filter is empty has to be judged at the system's own turn. Judged at the start of
    // the pass, the walker would be skipped here, and the health would be 9 instead of 10 - 1 - 1
    // = 8.
    _group.Run();
    EXPECT_EQ(onlyWalks.runs, 1);
    EXPECT_EQ(victim.Get<Health>().points, 8);

    victim.Add<Dead>();
    _group.Run();
    EXPECT_EQ(onlyWalks.runs, 1);
    EXPECT_EQ(alwaysRuns.runs, 3);
}

TEST_F(SystemGroupTest, ReportsUseOutOfTurn) {
    // Belongs to no group, so neither its filter nor its world is bound.
    const PoisonSystem loose;
    EXPECT_THAT(ThrownBy([&] { loose.victims.Count(); }), HasSubstr("before"));
    EXPECT_THAT(ThrownBy([&] { loose.GetWorld(); }), HasSubstr("before"));
    EXPECT_THAT(ThrownBy([&] { _group.Run(); }), HasSubstr("before"));
    _group.Init();
    EXPECT_THAT(ThrownBy([&] { _group.Init(); }), HasSubstr("twice"));
    EXPECT_THAT(ThrownBy([&] { _group.Add(std::make_unique<PoisonSystem>()); }), HasSubstr("already"));
    // The group's own world does not count as a shared object.
    EXPECT_THAT(ThrownBy([&] { _group.Shared<World>(); }), HasSubstr("no World"));
}

}  // namespace
}  // namespace engine
