/*
 * Registers the view that runs graphs, then each group of tasks through the group's own function.
 */
#include "korvane/graph_tasks/task_types.h"

#include "engine/assets/type_registry.h"
#include "korvane/graph_tasks/graph_owner_view.h"

namespace korvane {

void RegisterGraphTaskTypes(TypeRegistry& types) {
    types.Add<KRGraphOwnerView>();
    RegisterEventTasks(types);
    RegisterScreenTasks(types);
    RegisterClickTasks(types);
    RegisterSceneTasks(types);
}

}  // namespace korvane
