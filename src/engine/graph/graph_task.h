#pragma once

#include <string>

#include "engine/core/function_ref.h"
#include "engine/core/ref.h"
#include "engine/graph/parameter.h"
#include "engine/scene/scene_object.h"

namespace engine {

class GraphOwner;

/// What actions and conditions share. A task lives as long as its graph, and an exception ends only its own step.
class GraphTask : public Object {
public:
    /// What the task does, for people.
    virtual std::string DisplayText() const;

protected:
    /// The object that the graph acts for.
    SceneObject& Agent() const { return *_agent; }

    /// Before the first use, and again when the graph has another agent.
    virtual void OnInit() {}

    /// Owns what must end when this run of an action stops, or when a condition is no longer watched.
    Scope& RunScope() { return _runScope; }

private:
    friend class ActionTask;
    friend class ConditionTask;
    friend class GraphReader;

    void Initialise();
    /// Logs what a hook throws, with the place where the task was written, and tells whether it ran to its end.
    bool Attempt(FunctionRef<void()> hook);

    GraphOwner* _owner = nullptr;
    Ref<SceneObject> _agent;  ///< The one that it was initialised for.
    std::string _place;
    Scope _runScope;
};

/// A task whose agent must have a component of type `T`.
template <class T, std::derived_from<GraphTask> Base>
class WithAgent : public Base {
protected:
    T& Agent() const { return Base::Agent().template Require<T>(); }
};

}  // namespace engine
