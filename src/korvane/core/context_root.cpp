#include "korvane/core/context_root.h"

#include "engine/core/per_run.h"
#include "engine/engine.h"
#include "korvane/core/debug.h"

namespace korvane {
namespace {

/// One that has been replaced stays, since what it injected still points into it.
using Containers = std::vector<std::unique_ptr<KRContainer>>;

}  // namespace

bool KRContextRoot::HasContainer() { return !PerRun<Containers>().empty(); }

IKRContainer& KRContextRoot::Container() {
    if (!HasContainer()) Fail("There is no container before a context root has woken");
    return *PerRun<Containers>().back();
}

void KRContextRoot::OnWake() {
    KRDebug::SetDebug(false);
    IKRContainer& container = *PerRun<Containers>().emplace_back(std::make_unique<KRContainer>());
    try {
        PreInit();
        Setup(container);
        container.Inject();
        _isStarted = true;
    } catch (const std::exception& error) {
        // What was left uninjected would fail in every frame, and what waits for it would wait for ever.
        Engine::Get().Stop(fmt::format("The game cannot start: {}", error.what()));
    }
}

void KRContextRoot::OnFirstRun() {
    if (_isStarted) Init(Container());
}

}  // namespace korvane
