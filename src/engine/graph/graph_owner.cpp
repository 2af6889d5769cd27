/*
 * Builds a graph's tasks when they are first needed and drives them. Start enlists the owner with
 * Graphs and steps at once; later steps come from Graphs until the root action ends, which stops
 * the run and raises Finished. Every run uses the same instance, so variables keep their values
 * between runs.
 */
#include "engine/graph/graph_owner.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/graph/graph_reader.h"
#include "engine/graph/graphs.h"
#include "engine/graph/state_machine.h"

namespace engine {

struct GraphOwner::Instance {
    Blackboard variables;
    Action root{};
    std::vector<ActionTask*> actions{};
};

GraphOwner::GraphOwner(Json graph, Json variables) : _graph(std::move(graph)), _variables(std::move(variables)) {}
GraphOwner::~GraphOwner() = default;

GraphOwner::Instance& GraphOwner::Built() {
    if (_instance) return *_instance;
    auto instance = std::make_unique<Instance>(Instance{Blackboard(_variables)});
    GraphReader reader(*this, instance->variables);
    reader.Read(instance->root, _graph);
    reader.Finish();
    instance->actions = reader.Actions();
    // Stored only once reading has succeeded, so after a throw the next call builds anew.
    return *(_instance = std::move(instance));
}

bool GraphOwner::IsStateMachine() { return dynamic_cast<StateMachine*>(Built().root.Get()) != nullptr; }
Blackboard& GraphOwner::Variables() { return Built().variables; }

void GraphOwner::Start() {
    if (_started) return;
    Built();
    _started = true;
    _steppedFrame = -1;
    Graphs::Get().Add(*this);
    Step();
}

void GraphOwner::Stop(bool success) {
    // Cleared first, so a Stop called from an interrupted action does nothing.
    if (!std::exchange(_started, false)) return;
    _instance->root.Interrupt();
    Finished.Raise(success);
}

void GraphOwner::Step() {
    if (!_started || _paused || _stepping || !IsRunning() || _steppedFrame == Time::Frame()) return;
    _steppedFrame = Time::Frame();
    _stepping = true;
    const ActionStatus status = _instance->root.Tick();
    _stepping = false;
    // Only a Start within the tick sets this back to -1. The status then belongs to the run
    // before, and must not stop the new one.
    const bool wasRestarted = _steppedFrame < 0;
    if (status != ActionStatus::Running && !wasRestarted) Stop(status == ActionStatus::Succeeded);
}

void GraphOwner::SetPaused(bool paused) {
    _pauseWanted = paused;
    RefreshPause();
}

void GraphOwner::RefreshPause() {
    const bool paused = _pauseWanted || !IsRunning();
    if (std::exchange(_paused, paused) == paused || !_started) return;
    for (ActionTask* action : _instance->actions) action->SetPaused(paused);
}

}  // namespace engine
