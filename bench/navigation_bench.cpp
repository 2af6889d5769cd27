/*
 * Measures three costs on a generated grid of rooms: baking the navigation mesh, updating it when
 * a door opens or closes, and moving a crowd across it. BuildLevel lays the blocks and adds the
 * surface last. The first two benchmarks query the mesh inside the loop, so that work put off
 * until a query is timed too; the crowd runs whole frames.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/engine.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr Vec3 kRoom{30, 0, 37.5f};
constexpr float kDoorway = 6;
constexpr float kFrame = 1.0f / 60;

/// Rooms with a pillar in each and a doorway in every wall.
NavMeshSurface& BuildLevel(int columns, int rows) {
    SceneObject& level = SceneObject::Create("Level");
    const auto block = [&](Vec3 min, Vec3 size) {
        SceneObject::Create("Block", level).AddComponent<BoxCollider>(size, min + size * 0.5f);
    };
    // On x this is (30 - 6) / 2 = 12, so a wall covers 0 to 12 and 18 to 30 with the doorway
    // between; on z it is 15.75.
    const Vec3 half = (kRoom - kDoorway) * 0.5f;
    for (int i = 0; i < columns * rows; ++i) {
        const Vec3 corner = Vec3(i % columns, 0, i / columns) * kRoom;
        block(corner + kDown, WithY(kRoom, 1));
        block(corner + kRoom * 0.3f, {2, 5, 2});
        // Each room builds only the walls on its low x and low z sides; the next room supplies the
        // others, and the outer far sides stay open.
        for (const float x : {0.0f, half.x + kDoorway}) block(corner + kRight * x, {half.x, 5, 1});
        for (const float z : {0.0f, half.z + kDoorway}) block(corner + kForward * z, {1, 5, half.z});
    }
    return level.AddComponent<NavMeshSurface>();
}

void Bake(benchmark::State& state) {
    const Engine engine;
    NavMeshSurface& surface = BuildLevel(5, 4);
    for (auto _ : state) {
        surface.SetEnabled(false);
        surface.SetEnabled(true);
        benchmark::DoNotOptimize(Navigation::NearestPoint(kRoom * 0.5f, 1).value());
    }
}
BENCHMARK(Bake)->Name("Navigation/Bake")->Unit(benchmark::kMillisecond);

void SwingDoor(benchmark::State& state) {
    const Engine engine;
    BuildLevel(5, 4);
    // Fills one doorway exactly: the room in column 1, row 1 has its corner at (30, 0, 37.5), so
    // its opening runs from x 42 to 48 in a wall centred on z 38.
    auto& door = SceneObject::Create("Door").AddComponent<NavMeshObstacle>(Vec3(kDoorway, 5, 1), Vec3(45, 2.5f, 38));
    // Queries once before the timing, so that the first bake is not counted as the door's cost.
    Navigation::NearestPoint(kZero, 1);
    for (auto _ : state) {
        door.SetEnabled(!door.IsEnabled());
        benchmark::DoNotOptimize(Navigation::NearestPoint(kRoom * 0.5f, 1).value());
    }
}
BENCHMARK(SwingDoor)->Name("Navigation/Door")->Unit(benchmark::kMillisecond);

/// Each agent chases a point that circles through walls and rooms. There are 12.5 agents to a room.
void MoveCrowd(benchmark::State& state) {
    constexpr float kOrbit = 14;
    Engine engine;
    Random random(1);
    const auto count = static_cast<int>(state.range());
    // 50 agents give sqrt(4) = 2, a level of 2 by 2 rooms; 200 give 4 by 4.
    const int side = RoundToInt(std::sqrt(static_cast<float>(count) / 12.5f));
    BuildLevel(side, side);

    struct Chaser {
        NavMeshAgent& agent;
        Vec3 center;
        Vec3 arm;
    };
    std::vector<Chaser> chasers;
    const auto spot = [&] { return Vec3{random.Range(0.0f, side), 0, random.Range(0.0f, side)} * kRoom; };
    for (int i = 0; i < count; ++i) {
        SceneObject& object = SceneObject::Create("Agent");
        object.SetPosition(spot());
        const Vec3 arm = AngleAxis(random.Range(0.0f, 360.0f), kUp) * kForward * kOrbit;
        chasers.push_back({object.AddComponent<NavMeshAgent>(), spot(), arm});
    }

    // Speed over radius gives the angle: 10 / 14 is about 0.714 radians a second, or 0.68 degrees
    // a frame.
    const Quat turn = AngleAxis(10 / kOrbit * kRadToDeg * kFrame, kUp);  // At 10 units a second.
    engine.RunFrame(kFrame);
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        // Stores the turned arm back in the chaser, so the destination moves on along its circle
        // every frame.
        for (auto& [agent, center, arm] : chasers) agent.SetDestination(center + (arm = turn * arm));
        engine.RunFrame(kFrame);
    }
}
BENCHMARK(MoveCrowd)->Name("Navigation/Crowd")->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
