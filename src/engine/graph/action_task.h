#pragma once

#include <memory>

#include "engine/graph/graph_task.h"

namespace engine {

enum class ActionStatus { Idle, Running, Succeeded, Failed };

/// A step of a graph. It runs from OnExecute until it calls EndAction, there or from any later callback.
/// A hook that throws fails the action.
class ActionTask : public GraphTask {
public:
    bool IsRunning() const { return _status == ActionStatus::Running; }

protected:
    /// Does nothing unless the action is running. From a callback, the graph goes on in its next step.
    void EndAction(bool success = true);

    virtual void OnExecute() { EndAction(); }
    /// In every later frame of the run.
    virtual void OnUpdate() {}
    /// After every run; `interrupted` when the graph ended it rather than the action itself.
    virtual void OnStop([[maybe_unused]] bool interrupted) {}
    virtual void OnPause() {}
    virtual void OnResume() {}

private:
    friend class Action;
    friend class GraphOwner;

    ActionStatus Tick();
    void Interrupt();
    void Stop(ActionStatus status);
    void SetPaused(bool paused);

    ActionStatus _status = ActionStatus::Idle;
};

/// A field that holds any action of a graph. One that is left out succeeds at once.
class Action {
public:
    /// Starts it, or goes on with it. Once this has returned a result, the next call starts it again.
    ActionStatus Tick() { return _task ? _task->Tick() : ActionStatus::Succeeded; }
    void Interrupt();

    ActionTask* Get() const { return _task.get(); }

private:
    void ReadJson(const Json& json, Reader& reader);

    std::unique_ptr<ActionTask> _task;
    KR_FIELDS(_task);
};

}  // namespace engine
