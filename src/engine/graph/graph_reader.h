#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/reader.h"

namespace engine {

class ActionTask;
class Blackboard;
class ConditionTask;
class GraphOwner;
class GraphTask;
class StateMachine;

/// Makes the tasks of one owner's graph from their short JSON forms, which docs/content.md describes.
class GraphReader final : public Reader {
public:
    GraphReader(GraphOwner& owner, Blackboard& variables) : _owner(owner), _variables(variables) {}

    /// Throws when something other than a graph is being read.
    static GraphReader& Of(Reader& reader);
    static bool NamesVariable(const Json& json);

    std::unique_ptr<ActionTask> ReadAction(const Json& json);
    std::unique_ptr<ConditionTask> ReadCondition(const Json& json);

    Blackboard& Variables() const { return _variables; }
    /// Every action that was read, each after those that it holds.
    const std::vector<ActionTask*>& Actions() const { return _actions; }
    /// The state machines around what is being read, from the outermost in.
    std::vector<StateMachine*>& Machines() { return _machines; }

private:
    template <class Kind>
    std::unique_ptr<Kind> ReadTask(const Json& json, std::string_view listTask);
    template <class Kind>
    std::unique_ptr<Kind> ReadFile(const Json& key, std::string_view listTask);
    template <class Kind>
    std::unique_ptr<Kind> Make(std::string_view name, const Json& firstValue, Json otherFields);

    GraphOwner& _owner;
    Blackboard& _variables;
    std::vector<ActionTask*> _actions;
    std::vector<StateMachine*> _machines;
    std::vector<std::string> _openFiles;
};

}  // namespace engine
