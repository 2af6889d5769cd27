#pragma once

#include "engine/graph/action_task.h"
#include "engine/graph/condition_task.h"
#include "korvane/core/context_root.h"

namespace korvane {

/// A graph task that is injected before its first use, and again when its graph has another agent.
template <std::derived_from<GraphTask> Base>
class KRGraphTask : public Base, public IKRInjectable {
protected:
    /// With the KRInject members filled; for the tasks that subscribe to something.
    virtual void Init() {}

private:
    void OnInit() final { KRContextRoot::Container().InjectMembers(*this); }
    void OnInjected(IKRContainer&) final { Init(); }
};

using KRActionTask = KRGraphTask<ActionTask>;
using KRConditionTask = KRGraphTask<ConditionTask>;

// For tasks whose agent must have a component of type `T`.

template <class T>
using KRActionTaskOn = WithAgent<T, KRActionTask>;
template <class T>
using KRConditionTaskOn = WithAgent<T, KRConditionTask>;

}  // namespace korvane
