/*
 * Guards the hooks of tasks: Initialise prepares a task once for each agent in turn, and Attempt
 * logs an exception and returns false.
 */
#include "engine/graph/graph_task.h"

#include "engine/core/type_name.h"
#include "engine/graph/graph_owner.h"

namespace engine {

std::string GraphTask::DisplayText() const { return TypeName(typeid(*this)); }

void GraphTask::Initialise() {
    if (_agent == _owner->Agent()) return;
    // Set before OnInit, which may ask for the agent, and cleared when that throws, so the next
    // use tries again.
    _agent = _owner->Agent();
    try {
        OnInit();
    } catch (...) {
        _agent = nullptr;
        throw;
    }
}

bool GraphTask::Attempt(FunctionRef<void()> hook) {
    try {
        hook();
        return true;
    } catch (...) {
        ReportException(fmt::format("{} at {}", TypeName(typeid(*this)), _place), std::current_exception());
        return false;
    }
}

}  // namespace engine
