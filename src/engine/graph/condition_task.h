#pragma once

#include <memory>
#include <optional>

#include "engine/graph/graph_task.h"

namespace engine {

/// A question that a graph asks. It is enabled for as long as the graph watches it. A check that throws is false.
class ConditionTask : public GraphTask {
protected:
    /// Gives the next check this result, for things that happen rather than hold.
    /// It is dropped after one frame, and ignored while the condition is not enabled.
    void ReportOnce(bool result = true);

    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual bool OnCheck() { return false; }

private:
    friend class Condition;

    void Enable();
    void Disable();
    bool Check();

    bool _enabled = false;
    std::optional<bool> _report;
    int _reportFrame = 0;
};

/// A field that holds any condition of a graph.
class Condition {
public:
    void Enable() { _task->Enable(); }
    void Disable() { _task->Disable(); }
    /// False unless it is enabled.
    bool Check() { return _task->Check(); }
    /// Enables it for one check.
    bool CheckOnce();

private:
    void ReadJson(const Json& json, Reader& reader);

    std::unique_ptr<ConditionTask> _task;
    KR_FIELDS(_task);
};

}  // namespace engine
