#include "engine/assets/content_files.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "game/root/game_types.h"
#include "game/services/meta/stuff_service.h"
#include "korvane/core/context_root.h"

namespace game {
namespace {

/// The gear service's whole start-up, from the saved texts. The budget is 50 ms.
void LoadInventory(benchmark::State& state) {
    constexpr int kCopies = 2000;
    Engine engine({.contentFolder = DefaultContentFolder()});
    RegisterGame();
    Scenes::Get().LoadNow("scenes/context");
    IKRContainer& container = KRContextRoot::Container();
    auto& gear = container.Require<KRStuffService>();
    for (int owned = Count(gear.GetAvailableStuff()); owned < kCopies; ++owned) {
        gear.AddStuff(gear.GetRandomStuffType(), Rarity::Uncommon);
    }

    for (auto _ : state) {
        KRStuffService loaded;
        container.Inject(&loaded);
        if (Count(loaded.GetAvailableStuff()) != kCopies) state.SkipWithError("copies were lost");
    }
}
BENCHMARK(LoadInventory)->Name("Meta/LoadInventory")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
