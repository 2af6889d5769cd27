#pragma once

namespace engine {

/// The actions that run other actions: in turn, side by side, by a condition or in a loop.
void RegisterBehaviourTreeTasks();

}  // namespace engine
