#pragma once

namespace engine {
class TypeRegistry;
}

namespace korvane {

/// KRGraphOwnerView and all of the groups below.
void RegisterGraphTaskTypes(engine::TypeRegistry& types);

// Only graphs name the tasks, so each group lives wholly in one source file.

void RegisterEventTasks(engine::TypeRegistry& types);
void RegisterScreenTasks(engine::TypeRegistry& types);
void RegisterClickTasks(engine::TypeRegistry& types);
void RegisterSceneTasks(engine::TypeRegistry& types);

}  // namespace korvane
