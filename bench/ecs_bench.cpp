// The entity store against a plain array. The budgets, as time per item over that of Ecs/PlainArray/N in the same run:
// Walk 1.3 at both sizes, Request 30 and RequestOnResident 20 (both without allocation); IdleSystem 5 ns per system.
// WalkEntities has none; it shows what the plainer form costs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <glm/glm.hpp>
#include <utility>
#include <vector>

#include "allocations.h"
#include "engine/ecs/system.h"

namespace {

using namespace engine;

constexpr int kComponentTypes = 400;  // besides those of the movers and the requests
constexpr int kIdleSystems = 400;
constexpr int kRequestEntities = 1000;
constexpr float kFrameTime = 1.0f / 60;  // seconds

struct Position {
    glm::vec3 value{0};
};
struct Velocity {
    glm::vec3 value{1, 2, 3};
};
struct Frozen {};
struct Request {
    PackedEntity target;
};
template <int>
struct Filler {};
template <int>
struct Idle {};

void Move(Position& position, const Velocity& velocity) { position.value += velocity.value * kFrameTime; }

/// The same shuffle on every standard library, so that every run walks the same layout.
template <class T>
void Shuffle(std::vector<T>& items, std::uint32_t& seed) {
    for (std::size_t last = items.size(); last > 1; --last) {
        seed = seed * 1664525u + 1013904223u;
        std::swap(items[last - 1], items[(seed >> 8) % last]);
    }
}

template <int... Numbers>
void AddFillers(Entity entity, std::integer_sequence<int, Numbers...>) {
    for (ComponentType type : {ComponentType::Of<Filler<Numbers>>()...}) entity.AddDefault(type);
}

/// As many component types as a game has, and `count` movers of which a shuffled half is frozen. Then every mover
/// loses its velocity and gets it back, each time in a shuffled order, as members come and go in a game.
std::vector<Entity> Populate(World& world, int count) {
    AddFillers(world.NewEntity(), std::make_integer_sequence<int, kComponentTypes>());
    std::vector<Entity> movers;
    for (int i = 0; i < count; ++i) {
        movers.push_back(world.Create(Position{}));
        movers.back().Add<Velocity>();
    }
    std::uint32_t seed = 1;
    Shuffle(movers, seed);
    for (int i = 0; i < count / 2; ++i) movers[i].Add<Frozen>();
    Shuffle(movers, seed);
    for (Entity mover : movers) mover.Delete<Velocity>();
    Shuffle(movers, seed);
    for (Entity mover : movers) mover.Add<Velocity>();
    return movers;
}

void PlainArray(benchmark::State& state) {
    std::vector<std::pair<Position, Velocity>> movers(state.range(0) / 2);
    benchmark::DoNotOptimize(movers.data());
    for (auto _ : state) {
        for (auto& [position, velocity] : movers) Move(position, velocity);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * std::ssize(movers));
}
BENCHMARK(PlainArray)->Name("Ecs/PlainArray")->Arg(1000)->Arg(100000);

/// The form that the budget is for, in which the walk hands out the components.
void Walk(benchmark::State& state) {
    World world;
    Populate(world, static_cast<int>(state.range(0)));
    const EntitySet movers = world.Query<With<Position, Velocity>, Without<Frozen>>();
    for (auto _ : state) {
        for (auto [mover, position, velocity] : movers.Each<Position, Velocity>()) Move(position, velocity);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * movers.Count());
}
BENCHMARK(Walk)->Name("Ecs/Walk")->Arg(1000)->Arg(100000);

/// The same through each entity, as most systems read.
void WalkEntities(benchmark::State& state) {
    World world;
    Populate(world, static_cast<int>(state.range(0)));
    const EntitySet movers = world.Query<With<Position, Velocity>, Without<Frozen>>();
    for (auto _ : state) {
        for (Entity mover : movers) Move(mover.Get<Position>(), mover.Get<Velocity>());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * movers.Count());
}
BENCHMARK(WalkEntities)->Name("Ecs/WalkEntities")->Arg(1000)->Arg(100000);

/// Five live queries that mention the request: it enters and leaves three of them.
void QueryRequests(World& world) {
    world.Query<With<Request>>();
    world.Query<With<Request>, Without<Frozen>>();
    world.Query<With<Request>, Without<Position, Velocity>>();
    world.Query<With<Request, Position>>();
    world.Query<With<Position>, Without<Request>>();
}

/// A request of one frame on an entity of its own.
void RaiseAndEndRequest(benchmark::State& state) {
    World world;
    Populate(world, kRequestEntities);
    QueryRequests(world);
    const auto request = [&] { world.Create(Request{}).Delete<Request>(); };
    request();
    {
        const bench::AllocationCounter allocations(state);
        for (auto _ : state) request();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RaiseAndEndRequest)->Name("Ecs/Request");

/// The same request added to and deleted from a mover that lives on; it enters and leaves four of the queries.
void RequestOnResident(benchmark::State& state) {
    World world;
    const Entity resident = Populate(world, kRequestEntities).front();
    QueryRequests(world);
    const auto request = [&] {
        resident.Add<Request>();
        resident.Delete<Request>();
    };
    request();
    {
        const bench::AllocationCounter allocations(state);
        for (auto _ : state) request();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RequestOnResident)->Name("Ecs/RequestOnResident");

/// A system of its own type over a query of its own, which has nothing to do.
template <int Number>
class IdleRequestSystem final : public System {
    Filter<With<Idle<Number>>> _requests{*this};

    bool OnlyWalksItsFilters() const override { return true; }
    void OnRun(SystemGroup&) override {
        for (Entity request : _requests) request.Delete<Idle<Number>>();
    }
};

template <int Number>
std::unique_ptr<System> MakeIdleSystem() {
    return std::make_unique<IdleRequestSystem<Number>>();
}

/// From a table rather than a fold, which would nest one expression for each system.
template <int... Numbers>
void AddIdleSystems(SystemGroup& group, std::integer_sequence<int, Numbers...>) {
    using Maker = std::unique_ptr<System> (*)();
    constexpr Maker kMakers[] = {&MakeIdleSystem<Numbers>...};
    for (const Maker make : kMakers) group.Add(make());
}

void IdleSystem(benchmark::State& state) {
    World world;
    Populate(world, kRequestEntities);
    SystemGroup group(world);
    AddIdleSystems(group, std::make_integer_sequence<int, kIdleSystems>());
    group.Init();
    for (auto _ : state) group.Run();
    state.SetItemsProcessed(state.iterations() * kIdleSystems);
}
BENCHMARK(IdleSystem)->Name("Ecs/IdleSystem");

}  // namespace
