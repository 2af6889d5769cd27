/*
 * Boots the real context scene in a test engine and holds the test back until the game has
 * finished loading. The constructor and Restart both end in Boot, which runs frames until no
 * binding in the container counts as loading. Restart puts a new engine over the same save folder,
 * so what was written there carries over.
 */
#include "game/game_test.h"

#include "engine/device/clock.h"
#include "engine/scene/scenes.h"
#include "game/root/context_root.h"
#include "game/root/game_types.h"
#include "korvane/ecs/worlds_service.h"

namespace game {
namespace {

// Counted in passes of the loop in Boot, so a binding that hangs becomes a failure naming its
// class rather than an endless test.
constexpr int kMostLoadingFrames = 2000;

/// A loader has the last word: the ad service lets the game start without it.
bool IsLoading(const Object* binding) {
    if (const auto* loader = dynamic_cast<const IKRLoader*>(binding)) return loader->GetLoadValue() < 1;
    const auto* service = dynamic_cast<const IKRInitializable*>(binding);
    // A binding that is neither a loader nor a service counts as loaded.
    return service && !service->IsInitialized();
}

const Object* FirstStillLoading(const IKRContainer& container) {
    for (const Object* binding : container.Bindings()) {
        if (IsLoading(binding)) return binding;
    }
    return nullptr;
}

}  // namespace

// TemporaryFolder is the first base in the header, so Path() is ready before EngineTest is built
// from it.
GameTest::GameTest() : EngineTest(SettingsFor(Path(), *DefaultSettings().startTime)) { Boot(); }

EngineSettings GameTest::SettingsFor(const std::filesystem::path& saveFolder, DateTime now) {
    return {.contentFolder = "content", .saveFolder = saveFolder, .startTime = now};
}

void GameTest::Boot() {
    RegisterGame();
    _context = Scenes::Get().RootOf(Scenes::Get().LoadNow("scenes/context"));
    _context->Find("Flow")->SetActive(false);  // It would enter the lobby. A test loads the scenes that it needs.
    RunFrames();
    for (int frame = 0; const Object* loading = FirstStillLoading(Container()); ++frame) {
        if (frame == kMostLoadingFrames) Fail("{} never finishes loading", TypeName(typeid(*loading)));
        RunFrames();
    }
}

void GameTest::Restart(FunctionRef<void()> prepare) {
    // Read before emplace destroys the old engine, so that the new one starts at this time and not
    // at the default.
    const DateTime now = Clock::Get().Now();
    _engine.emplace(SettingsFor(SaveFolder(), now));
    prepare();
    Boot();
}

void GameTest::Restart() {
    Restart([] {});
}

ContextRoot& GameTest::Root() const { return *_context->GetComponentInChildren<ContextRoot>(); }

World& GameTest::GetWorld() { return *Get<IKRWorldsService>().Default(); }

void GameTest::AdvanceClock(TimeSpan span) { Clock::Get().Shift(span); }

}  // namespace game
