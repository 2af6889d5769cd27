/*
 * Registers the graph types and steps the started owners, dropping those that have stopped or are
 * gone after each pass.
 */
#include "engine/graph/graphs.h"

#include "engine/assets/type_registry.h"
#include "engine/core/list.h"
#include "engine/graph/basic_tasks.h"
#include "engine/graph/behaviour_tree.h"
#include "engine/graph/graph_owner.h"
#include "engine/graph/state_machine.h"

namespace engine {

Graphs::Graphs() {
    TypeRegistry::Get().Add<GraphOwner>();
    RegisterBasicTasks();
    RegisterBehaviourTreeTasks();
    RegisterStateMachineTasks();
}

void Graphs::Add(GraphOwner& owner) {
    // A graph that stops and starts again before the clean-up is still listed, and keeps its
    // place.
    if (!Contains(_started, Ref(owner))) _started.emplace_back(owner);
}

void Graphs::Step() {
    // The index stays valid when the vector grows. A graph added here is reached in this pass, but
    // its own frame check prevents a second step.
    for (std::size_t i = 0; i < _started.size(); ++i) {  // A graph may start another.
        if (const Ref<GraphOwner> owner = _started[i]) Guarded(typeid(GraphOwner), [&] { owner->Step(); });
    }
    std::erase_if(_started, [](Ref<GraphOwner> owner) { return !owner || !owner->IsStarted(); });
}

}  // namespace engine
