// The entity store against a plain array. The budgets, as time per item over that of Ecs/PlainArray in the same run:
// Walk 2.5, Request 70 (and no allocation), IdleSystem 15. WalkEntities has none; it shows what the plainer form costs.

#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <utility>

#include "allocations.h"
#include "engine/ecs/system.h"

namespace {

using namespace engine;

constexpr int kComponentTypes = 500;
constexpr int kEntities = 1000;
constexpr int kMatches = kEntities / 2;
constexpr int kIdleSystems = 300;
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

void Move(Position& position, const Velocity& velocity) { position.value += velocity.value * kFrameTime; }

template <int... Numbers>
void AddFillers(Entity entity, std::integer_sequence<int, Numbers...>) {
    for (ComponentType type : {ComponentType::Of<Filler<Numbers>>()...}) entity.AddDefault(type);
}

/// As many component types as a game has, and movers of which every other one is frozen.
void Populate(World& world) {
    AddFillers(world.NewEntity(), std::make_integer_sequence<int, kComponentTypes>());
    for (int i = 0; i < kEntities; ++i) {
        const Entity mover = world.Create(Position{});
        mover.Add<Velocity>();
        if (i % 2 == 1) mover.Add<Frozen>();
    }
}

void PlainArray(benchmark::State& state) {
    std::vector<std::pair<Position, Velocity>> movers(kMatches);
    benchmark::DoNotOptimize(movers.data());
    for (auto _ : state) {
        for (auto& [position, velocity] : movers) Move(position, velocity);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kMatches);
}
BENCHMARK(PlainArray)->Name("Ecs/PlainArray");

/// The form that the budget is for, in which the walk hands out the components.
void Walk(benchmark::State& state) {
    World world;
    Populate(world);
    const EntitySet movers = world.Query<With<Position, Velocity>, Without<Frozen>>();
    for (auto _ : state) {
        for (auto [mover, position, velocity] : movers.Each<Position, Velocity>()) Move(position, velocity);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * movers.Count());
}
BENCHMARK(Walk)->Name("Ecs/Walk");

/// The same through each entity, as most systems read.
void WalkEntities(benchmark::State& state) {
    World world;
    Populate(world);
    const EntitySet movers = world.Query<With<Position, Velocity>, Without<Frozen>>();
    for (auto _ : state) {
        for (Entity mover : movers) Move(mover.Get<Position>(), mover.Get<Velocity>());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * movers.Count());
}
BENCHMARK(WalkEntities)->Name("Ecs/WalkEntities");

/// The request enters and leaves three of the five filters that mention it.
void RaiseAndEndRequest(benchmark::State& state) {
    World world;
    Populate(world);
    world.Query<With<Request>>();
    world.Query<With<Request>, Without<Frozen>>();
    world.Query<With<Request>, Without<Position, Velocity>>();
    world.Query<With<Request, Position>>();
    world.Query<With<Position>, Without<Request>>();
    const auto request = [&] { world.Create(Request{}).Delete<Request>(); };
    request();
    {
        const bench::AllocationCounter allocations(state);
        for (auto _ : state) request();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RaiseAndEndRequest)->Name("Ecs/Request");

class RequestSystem final : public System {
    Filter<With<Request>> _requests{*this};

    void OnRun(SystemGroup&) override {
        for (Entity request : _requests) request.Delete<Request>();
    }
};

void IdleSystem(benchmark::State& state) {
    World world;
    Populate(world);
    SystemGroup group(world);
    for (int i = 0; i < kIdleSystems; ++i) group.Add(std::make_unique<RequestSystem>());
    group.Init();
    for (auto _ : state) group.Run();
    state.SetItemsProcessed(state.iterations() * kIdleSystems);
}
BENCHMARK(IdleSystem)->Name("Ecs/IdleSystem");

}  // namespace
