/*
 * Runs a graph's states and the transitions between them. Nothing changes state directly: a Target
 * only notes the request, and Advance carries it out once the running body has returned, so a body
 * is not torn down inside its own tick. A body is the action of either the current state or the
 * transition being taken, and its end requests the target kept in _afterBody. Conditions are
 * enabled by Watch and disabled by Unwatch, for _any during the whole run and for a state's own
 * while it is current.
 */
#include "engine/graph/state_machine.h"

#include <utility>

#include "engine/assets/type_registry.h"
#include "engine/core/list.h"
#include "engine/core/time.h"
#include "engine/graph/graph_reader.h"

namespace engine {
namespace {

constexpr std::string_view kEndName = "End";

/// Never ends by itself, so nothing that follows it runs.
class GoToActionTask final : public ActionTask {
    void OnExecute() override { _state.Request(); }

    StateMachine::Target _state;
    KR_FIELDS(Required(_state));
};

}  // namespace

void StateMachine::Target::ReadJson(const Json& json, Reader& reader) {
    const std::vector<StateMachine*>& machines = GraphReader::Of(reader).Machines();
    // Searches from the innermost machine out. "End" matches the first one looked at, unless that
    // has a state of this name.
    for (auto last = machines.rbegin(); last != machines.rend(); ++last) {
        StateMachine* machine = *last;
        const int state = IndexOf(machine->_stateNames, json.AsString());
        if (state < 0 && json.AsString() != kEndName) continue;
        _machine = machine;
        _state = state < 0 ? kEnd : state;
        return;
    }
    json.Fail("there is no state '{}'", json.AsString());
}

void StateMachine::ReadJson(const Json& json, Reader& reader) {
    // A name's position here is the index that StateAt uses, so both lists must keep the same
    // order.
    for (const auto& [name, state] : json.At("states").Members()) _stateNames.push_back(name);
    if (_stateNames.empty()) json.Fail("a state machine needs a state");
    std::vector<StateMachine*>& machines = GraphReader::Of(reader).Machines();
    // Pushed before the fields are read, so that targets inside them can find this machine.
    machines.push_back(this);
    reader.ReadFields(*this, json);
    machines.pop_back();
}

void StateMachine::OnExecute() {
    // Forgets the last run, which may have entered the same states in this frame.
    for (auto& [name, state] : _states) state.enteredFrame = -1;
    Watch(_any);
    _requested = 0;
    Advance();
}

void StateMachine::OnUpdate() {
    if (Transition* fromAny = FindDue(_any, false)) {
        Unwatch(_any);  // What the others heard has lost to this one.
        Watch(_any);
        Take(*fromAny);
    } else if (Transition* own = _current ? FindDue(StateAt(*_current)._on, true) : nullptr) {
        Take(*own);
    }
    RunReactions(_any);
    // Taking a transition has cleared _current, so the reactions of the state just left do not
    // run.
    if (_current) RunReactions(StateAt(*_current)._on);
    Advance();
}

void StateMachine::OnStop(bool) {
    Leave();
    Unwatch(_any);
}

StateMachine::Transition* StateMachine::FindDue(std::vector<Transition>& transitions, bool mayReenter) {
    for (Transition& transition : transitions) {
        // The check comes before the test of the body, so a transition whose actions are still
        // running uses up its report without starting again.
        if (!transition._to || !transition._when.Check() || _body == &transition._do) continue;
        // A condition that goes on holding in _any would otherwise enter its state anew in each
        // frame.
        if (mayReenter || !transition._to.IsCurrent()) return &transition;
    }
    return nullptr;
}

void StateMachine::Take(Transition& transition) {
    // Must come first, since it clears the body that is set next.
    Leave();
    _body = &transition._do;
    _afterBody = transition._to;
}

void StateMachine::RunReactions(std::vector<Transition>& transitions) {
    for (Transition& reaction : transitions) {
        // A reaction under way goes on without a new check. Once one has requested a state, the
        // rest wait.
        if (reaction._to || _requested || !IsRunning() || !(reaction.isReacting || reaction._when.Check())) continue;
        reaction.isReacting = reaction._do.Tick() == ActionStatus::Running;
    }
}

void StateMachine::Advance() {
    // With a request pending, the old body gets no further tick.
    if (!_requested) RunBody();
    while (_requested && IsRunning() && EnterRequested()) RunBody();
}

/// A state is entered once a frame at most, so states that lead to each other without a wait do not hang the game.
bool StateMachine::EnterRequested() {
    // Copied because Leave clears the request.
    const int index = *_requested;
    Leave();
    if (index == kEnd) {
        EndAction();
        return false;
    }
    State& state = StateAt(index);
    if (std::exchange(state.enteredFrame, Time::Frame()) == Time::Frame()) {
        // Kept for the next frame. If A leads to B and B to A without a wait, both run once, and
        // the second entry of A waits here with no state current.
        _requested = index;
        return false;
    }
    _current = index;
    _body = &state._do;
    _afterBody = state._next;
    Watch(state._on);
    return true;
}

void StateMachine::RunBody() {
    if (!_body || _body->Tick() == ActionStatus::Running || !IsRunning()) return;
    _body = nullptr;
    // A request made by the body itself goes before its fixed target. With neither, the state
    // stays current and idle until a transition is due.
    if (_afterBody && !_requested) _afterBody.Request();
}

void StateMachine::Leave() {
    _requested.reset();
    if (Action* body = std::exchange(_body, nullptr)) body->Interrupt();
    if (const std::optional<int> state = std::exchange(_current, std::nullopt)) Unwatch(StateAt(*state)._on);
}

void StateMachine::Watch(std::vector<Transition>& transitions) {
    for (Transition& transition : transitions) transition._when.Enable();
}

void StateMachine::Unwatch(std::vector<Transition>& transitions) {
    for (Transition& transition : transitions) {
        transition._when.Disable();
        if (std::exchange(transition.isReacting, false)) transition._do.Interrupt();
    }
}

void RegisterStateMachineTasks() {
    // The name lets a graph write "States".
    TypeRegistry::Get().AddAs<StateMachine>("StatesActionTask");
    TypeRegistry::Get().Add<GoToActionTask>();
}

}  // namespace engine
