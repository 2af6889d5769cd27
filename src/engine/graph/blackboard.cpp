/*
 * Holds a graph's variables: the constructor declares every name, and a task's later lookups can
 * only find those.
 */
#include "engine/graph/blackboard.h"

#include "engine/core/type_name.h"

namespace engine {

const Json& Variable::AsJson() const {
    const Json* json = std::any_cast<Json>(&_value);
    if (!json) Fail("The variable holds a {}", TypeName(_value.type()));
    return *json;
}

Blackboard::Blackboard(const Json& variables) {
    for (const auto& [name, value] : variables.Members()) _variables[name].Set(value);
}

Variable& Blackboard::operator[](const std::string& name) {
    // Find adds nothing, so a misspelt name fails here instead of making an empty variable.
    Variable* variable = _variables.Find(name);
    if (!variable) Fail("there is no variable '{}'", name);
    return *variable;
}

}  // namespace engine
