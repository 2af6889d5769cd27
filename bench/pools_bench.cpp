/*
 * Measures the cost of taking one object with ten components out of a pool and putting it back.
 * The setup registers the types, provides a JSON template, binds two databases, creates the
 * services over them, injects and runs a frame, in that order. Each pass then spawns, adds a
 * component to the object's entity and despawns. The template key "bullet" and the prefab id "b"
 * are written both where they are provided and where they are used, so the two places must change
 * together.
 */
#include <utility>

#include "allocations.h"
#include "engine/engine.h"
#include "korvane/ecs/authoring.h"
#include "korvane/ecs/entity_mapping_service.h"
#include "korvane/korvane_types.h"
#include "korvane/pools/default_pools_service.h"

namespace korvane {
namespace {

// Each N makes a type of its own, which lets one object carry ten of them.
template <int N>
struct Stat : IKRPoolRestore {
    float value = 0;
};

struct InFlight : IKRPoolRemove {};

void Bind(IKRContainer& container, std::string_view database) {
    container.Bind(FromJson<std::shared_ptr<KRDatabase>>(Json::Parse(database)));
}

/// A template with ten components, all of which are reset when it comes back.
void ProvideTemplate() {
    Json components = Json::Parse(R"({"KREntity": {}})");
    [&]<int... N>(std::integer_sequence<int, N...>) {
        // The pack runs from 0 to 9, so the template lists "_Stat<0>" to "_Stat<9>" beside
        // KREntity.
        AddProviders<Stat<N>...>(TypeRegistry::Get());
        (components.Set(fmt::format("_Stat<{}>", N), Json::Object()), ...);
    }
    (std::make_integer_sequence<int, 10>());
    ContentFiles::Get().Provide("bullet", R"({"components": )" + components.Dump() + '}');
}

void SpawnDespawn(benchmark::State& state) {
    Engine engine;
    RegisterKorvaneTypes(TypeRegistry::Get());
    ProvideTemplate();

    KRContainer container;
    Bind(container, R"({"type": "KREcsWorldsDatabase", "containers": [{"name": "Default", "id": "w"}]})");
    Bind(container,
         R"({"type": "KRPoolsDatabase", "prefabsGroupContainers": [{"name": "Ammo", "id": "g", "prefabContainers": [
        {"name": "Bullet", "id": "b", "prefabData": {"prefabAssetReference": "bullet", "spawnOnInitCount": 10}}]}]})");
    const auto& worlds = container.Create<IKRWorldsService, KRWorldsService>();
    auto& pools = container.Create<IKRPoolsService, KRDefaultPoolsService>();
    container.Inject();
    engine.RunFrame(0);

    const KRPrefab bullet("b", "Ammo/Bullet");
    float x = 0;
    const auto cycle = [&] {
        const Ref<SceneObject> object = pools.Spawn(bullet, {Vec3(++x, 0, 0), kIdentity});
        KREntityMappingService::GetEntity(*object, *worlds.Default())->Add<InFlight>();
        pools.Despawn(object);
    };
    // One cycle before the counter is made, so that what only a first pass allocates is not
    // counted.
    cycle();
    const bench::AllocationCounter allocations(state);
    for ([[maybe_unused]] auto _ : state) cycle();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SpawnDespawn)->Name("Korvane/SpawnDespawn");

}  // namespace
}  // namespace korvane
