#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/assets/content_files.h"
#include "engine/device/preferences.h"
#include "engine/device/temporary_folder.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "game/ids/screens.h"
#include "game/root/game_types.h"
#include "game/root/start.h"
#include "game/services/meta/stuff_service.h"
#include "game/views/common/scroll/scroll_rect_extension.h"
#include "game/views/inventory/stuff_cells.h"
#include "game/views/shell/terms_views.h"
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

constexpr float kFrame = 1.0f / 60;  // seconds
constexpr int kOwnedCopies = 1000;
constexpr int kScrollFrames = 120;
constexpr float kFrameBudget = 8;  // milliseconds, without drawing

/// The lobby, from a save that holds a thousand copies of gear.
struct GearLobby {
    GearLobby() {
        Preferences::Get().SetInt(TermsAndATTView::TermsAcceptedKey, 1);
        StartGame();
        while (Scenes::Get().FindByKey(kBootScene).IsValid()) engine.RunFrame(kFrame);
        for (int frame = 0; frame < 60; ++frame) engine.RunFrame(kFrame);
        auto& gear = KRContextRoot::Container().Require<KRStuffService>();
        for (int owned = Count(gear.GetAvailableStuff()); owned < kOwnedCopies; ++owned) {
            gear.AddStuff(gear.GetRandomStuffType(), Rarity::Common);
        }
    }

    /// Milliseconds.
    double TimedFrame() {
        const auto start = std::chrono::steady_clock::now();
        engine.RunFrame(kFrame);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    /// The gear cells that exist, on show or not.
    static int CountCells(const ScrollRectExtension& list) {
        int cells = 0;
        for (const auto& line : list.ScrollContent().ContentObjects()) {
            if (const auto stuffLine = line.As<StuffLineContentControllerView>()) cells += Count(stuffLine->Stuffs);
        }
        return cells;
    }

    const TemporaryFolder save;
    Engine engine{
        {.contentFolder = DefaultContentFolder(), .saveFolder = save.Path(), .startTime = DateTime(2030, 1, 31, 9)}};
};

/// Opens the inventory of a thousand copies, scrolls it from top to bottom and closes it. `slowest_ms` is the longest
/// frame, which must stay below 8 ms; `cells` the most gear cells alive at once, which must be those on show.
void OpenAndScrollInventory(benchmark::State& state) {
    GearLobby lobby;
    auto& ui = KRContextRoot::Container().Require<IKRUIService>();
    const auto list = ui.GetScreenRootGO(KRScreens::Screens__Inventory)->GetComponentInChildren<ScrollRectExtension>();
    double slowest = 0;
    int cells = 0;
    for (auto _ : state) {
        ui.ShowScreen(KRScreens::Screens__Inventory);
        for (int frame = 0; frame < 30; ++frame) slowest = std::max(slowest, lobby.TimedFrame());
        for (int frame = 0; frame <= kScrollFrames; ++frame) {
            list->SetNormalizedScrollPosition(static_cast<float>(frame) / kScrollFrames);
            slowest = std::max(slowest, lobby.TimedFrame());
            cells = std::max(cells, GearLobby::CountCells(*list));
        }
        ui.CloseScreen(KRScreens::Screens__Inventory);
        for (int frame = 0; frame < 30; ++frame) slowest = std::max(slowest, lobby.TimedFrame());
    }
    state.counters["slowest_ms"] = slowest;
    state.counters["cells"] = cells;
    if (slowest > kFrameBudget) state.SkipWithError("a frame took longer than 8 ms");
}
BENCHMARK(OpenAndScrollInventory)->Name("Ui/Inventory")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace game
