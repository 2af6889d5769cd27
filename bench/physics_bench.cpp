/*
 * Measures ray casts, a physics step and the reuse of one collider, each in a Field that the
 * benchmark builds for itself. The field's random numbers start from a fixed seed, so runs can be
 * compared on the same layout. The rays and the bullet's places continue that same sequence, so
 * changing how many numbers the constructor draws changes them too.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "allocations.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kHalfField = 75;

Vec3 SpotAt(float height, Random& random) {
    return {random.Range(-kHalfField, kHalfField), height, random.Range(-kHalfField, kHalfField)};
}

/// A floor with 500 colliders on it: walls at all angles, and characters.
struct Field {
    Field() {
        // Moving the centre down by half the thickness puts the top of the floor at height 0.
        SceneObject::Create("Floor").AddComponent<BoxCollider>(Vec3(2 * kHalfField, 1, 2 * kHalfField), kDown * 0.5f);
        for (int i = 0; i < 500; ++i) {
            SceneObject& object = SceneObject::Create("Solid");
            object.SetPosition(SpotAt(2, random));
            object.SetRotation(AngleAxis(random.Range(0.0f, 360.0f), kUp));
            object.SetLocalScale(kOne * 2.0f);
            // Boxes, at even numbers, go on layer 1 and capsules on layer 2, 250 of each.
            object.SetLayer(1 + i % 2);
            if (i % 2 == 0) object.AddComponent<BoxCollider>(Vec3(3, 2, 0.5f));
            if (i % 2 == 1) object.AddComponent<CapsuleCollider>();
        }
    }

    // Must be a member rather than a local of the constructor: the objects created there need the
    // engine for as long as the field is in use.
    Engine engine;
    Random random{1};
};

void CastRay(benchmark::State& state) {
    Field field;
    // Drawn ahead, so that the loop times no random numbers. After 1024 casts the index wraps
    // round to the first ray.
    std::array<std::pair<Vec3, Vec3>, 1024> rays;
    for (auto& [origin, direction] : rays) {
        origin = SpotAt(3, field.random);
        direction = SpotAt(2, field.random) - origin;
    }
    std::size_t next = 0;
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        const auto& [origin, direction] = rays[next++ % rays.size()];
        benchmark::DoNotOptimize(Physics::Raycast(origin, direction));
    }
}
BENCHMARK(CastRay)->Name("Physics/Ray")->Unit(benchmark::kMicrosecond);

void StepAtRest(benchmark::State& state) {
    const Field field;
    for (auto _ : state) Physics::Get().Step();
}
BENCHMARK(StepAtRest)->Name("Physics/StepAtRest");

/// A bullet's whole life: out of its pool, to a new place, one query, and back.
void ReuseCollider(benchmark::State& state) {
    Field field;
    SceneObject& bullet = SceneObject::Create("Bullet");
    bullet.AddComponent<SphereCollider>();
    std::array<Ref<Collider>, 10> found;
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        bullet.SetActive(true);
        // A new place each time keeps the query from repeating itself; the time includes drawing
        // the two random numbers.
        bullet.SetPosition(SpotAt(2, field.random));
        benchmark::DoNotOptimize(Physics::OverlapSphere(bullet.Position(), 1, found, LayerMask::Everything()));
        bullet.SetActive(false);
    }
}
BENCHMARK(ReuseCollider)->Name("Physics/PooledCollider")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
