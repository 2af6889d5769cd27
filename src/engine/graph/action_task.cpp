/*
 * Moves an action from idle through running to a result. Tick starts or updates it, and both
 * EndAction and Interrupt go through Stop.
 */
#include "engine/graph/action_task.h"

#include <utility>

#include "engine/graph/graph_reader.h"

namespace engine {

using enum ActionStatus;

ActionStatus ActionTask::Tick() {
    const auto step = [&] {
        // Already Running when OnExecute is called, so that EndAction works there.
        if (std::exchange(_status, Running) == Running) return OnUpdate();
        Initialise();
        OnExecute();
    };
    // An action that ended between two ticks skips the step and only hands over its result.
    if ((_status == Idle || _status == Running) && !Attempt(step)) EndAction(false);
    if (_status == Idle) return Failed;  // It has stopped its own graph.
    return IsRunning() ? Running : std::exchange(_status, Idle);
}

void ActionTask::EndAction(bool success) {
    if (IsRunning()) Stop(success ? Succeeded : Failed);
}

void ActionTask::Interrupt() {
    if (IsRunning()) Stop(Idle);
    _status = Idle;
}

void ActionTask::Stop(ActionStatus status) {
    // Set before the hook, so that an EndAction within OnStop does nothing.
    _status = status;
    _runScope.End();
    Attempt([&] { OnStop(status == Idle); });
}

void ActionTask::SetPaused(bool paused) {
    if (IsRunning()) Attempt([&] { paused ? OnPause() : OnResume(); });
}

void Action::Interrupt() {
    if (_task) _task->Interrupt();
}

void Action::ReadJson(const Json& json, Reader& reader) { _task = GraphReader::Of(reader).ReadAction(json); }

}  // namespace engine
