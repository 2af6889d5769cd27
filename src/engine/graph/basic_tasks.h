#pragma once

namespace engine {

/// Waits, variables, the time scale, and the conditions that combine others.
void RegisterBasicTasks();

}  // namespace engine
