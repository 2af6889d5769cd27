#include "korvane/core/context_root.h"

#include "engine/core/function_ref.h"
#include "engine/core/per_run.h"
#include "engine/engine.h"
#include "korvane/core/debug.h"

namespace korvane {
namespace {

/// One that has been replaced stays, since what it injected still points into it.
using Containers = std::vector<std::unique_ptr<KRContainer>>;

/// False when the step failed. What it left undone would fail in every frame, and what waits for it would wait for
/// ever, so the engine is stopped.
bool StartOrStop(FunctionRef<void()> step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Engine::Get().Stop(fmt::format("The game cannot start: {}", error.what()));
        return false;
    }
}

}  // namespace

bool KRContextRoot::HasContainer() { return !PerRun<Containers>().empty(); }

IKRContainer& KRContextRoot::Container() {
    if (!HasContainer()) Fail("There is no container before a context root has woken");
    return *PerRun<Containers>().back();
}

void KRContextRoot::OnWake() {
    KRDebug::SetDebug(false);
    IKRContainer& container = *PerRun<Containers>().emplace_back(std::make_unique<KRContainer>());
    _isStarted = StartOrStop([&] {
        PreInit();
        Setup(container);
        container.Inject();
    });
}

void KRContextRoot::OnFirstRun() {
    if (_isStarted) StartOrStop([this] { Init(Container()); });
}

}  // namespace korvane
