#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graph/action_task.h"
#include "engine/graph/condition_task.h"

namespace engine {

/// An action that is in one state at a time, from the first one on. It runs until something goes to "End".
///
/// In each frame it takes the first transition whose condition holds, those from any state before the state's own,
/// and then runs the state's actions. So a machine's transitions stay watched under every machine inside it.
class StateMachine final : public ActionTask {
public:
    /// Names a state of the nearest machine around that has it, or the end of the nearest one.
    class Target {
    public:
        explicit operator bool() const { return _machine != nullptr; }
        /// The machine goes there as soon as the running step returns to it.
        void Request() const { _machine->_requested = _state; }
        bool IsCurrent() const { return _machine && _machine->_current == _state; }

        void ReadJson(const Json& json, Reader& reader);

    private:
        StateMachine* _machine = nullptr;
        int _state = 0;
    };

private:
    static constexpr int kEnd = -1;

    /// Leaves the state, runs its actions and goes to its target. Without a target it is a reaction: the state stays,
    /// and the actions run beside the state's own.
    struct Transition {
        Condition _when;
        Action _do;
        Target _to;
        KR_FIELDS(Required(_when), _do, _to);

        bool isReacting = false;
    };

    struct State {
        Action _do;
        std::vector<Transition> _on;
        Target _next;  ///< Taken when the actions have ended, however they did.
        KR_FIELDS(_do, _on, _next);

        int enteredFrame = -1;
    };

    void ReadJson(const Json& json, Reader& reader);
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop(bool) override;

    State& StateAt(int index) { return (_states.begin() + index)->second; }
    Transition* FindDue(std::vector<Transition>& transitions, bool mayReenter);
    void Take(Transition& transition);
    void Advance();
    bool EnterRequested();
    void RunBody();
    void RunReactions(std::vector<Transition>& transitions);
    void Leave();
    static void Watch(std::vector<Transition>& transitions);
    static void Unwatch(std::vector<Transition>& transitions);

    OrderedMap<std::string, State> _states;
    std::vector<Transition> _any;
    KR_FIELDS(Required(_states), _any);

    std::vector<std::string> _stateNames;  ///< Known before the states are read, which name each other.
    std::optional<int> _current;           ///< None during a transition's actions.
    std::optional<int> _requested;
    Action* _body = nullptr;  ///< The actions of the state or transition, until they end.
    Target _afterBody;
};

void RegisterStateMachineTasks();

}  // namespace engine
