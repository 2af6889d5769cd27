/*
 * Combines actions into larger ones: in turn, side by side, by a condition or in a loop. A parent
 * ticks its children from its own OnUpdate, which OnExecute also calls, so that children start in
 * the frame the parent does. A child's result either ends the parent or lets it go on. When the
 * parent stops, for whatever reason, its OnStop interrupts the children, so none is left running
 * or holding a result for the next run.
 */
#include "engine/graph/behaviour_tree.h"

#include "engine/assets/type_registry.h"
#include "engine/graph/action_task.h"
#include "engine/graph/condition_task.h"

namespace engine {
namespace {

using enum ActionStatus;

class ActionList : public ActionTask {
protected:
    std::vector<Action> _actions;
    KR_FIELDS(_actions);

private:
    // Reaches the finished and unstarted ones too, for which it only sets the status to idle.
    void OnStop(bool) override { std::ranges::for_each(_actions, &Action::Interrupt); }
};

/// Runs its actions in turn, within one frame until one waits. The first to end with `kDecisive` ends it likewise.
template <ActionStatus kDecisive>
class InTurn final : public ActionList {
    void OnExecute() override {
        _current = 0;
        OnUpdate();
    }

    void OnUpdate() override {
        // With three actions of which the second waits, the first frame ticks two and stays at
        // index 1; later frames tick the second alone until it ends, and then the third in that
        // same frame.
        for (; _current < _actions.size(); ++_current) {
            const ActionStatus status = _actions[_current].Tick();
            // The child may have caused this list to be stopped during its tick; going on would
            // start actions that nothing would interrupt.
            if (status == Running || !IsRunning()) return;
            if (status == kDecisive) return EndAction(kDecisive == Succeeded);
        }
        // No action was decisive, or there were none: a sequence succeeds and a selector fails.
        EndAction(kDecisive != Succeeded);
    }

    std::size_t _current = 0;
};

/// Runs its actions side by side until all have succeeded or one fails.
class ParallelActionTask final : public ActionList {
    void OnExecute() override {
        _done.assign(_actions.size(), false);
        OnUpdate();
    }

    void OnUpdate() override {
        for (std::size_t i = 0; i < _actions.size() && IsRunning(); ++i) {
            // One that has succeeded is not ticked again, since that would start it anew.
            const ActionStatus status = _done[i] ? Succeeded : _actions[i].Tick();
            _done[i] = status == Succeeded;
            if (status == Failed) EndAction(false);
        }
        // After a failure this cannot hold, because the failed action's entry is false. With no
        // actions it holds at once.
        if (std::ranges::all_of(_done, std::identity())) EndAction();
    }

    std::vector<bool> _done;
};

/// Runs its actions side by side, and ends as the first of them does.
class RaceActionTask final : public ActionList {
    void OnExecute() override { OnUpdate(); }

    void OnUpdate() override {
        // When several would end in the same frame, the earliest in the list decides, and those
        // after it are not ticked.
        for (std::size_t i = 0; i < _actions.size() && IsRunning(); ++i) {
            if (const ActionStatus status = _actions[i].Tick(); status != Running) EndAction(status == Succeeded);
        }
    }
};

/// Fails unless the condition holds.
class CheckActionTask final : public ActionTask {
    void OnExecute() override { EndAction(_condition.CheckOnce()); }

    Condition _condition;
    KR_FIELDS(Required(_condition));
};

class IfActionTask final : public ActionTask {
    void OnExecute() override {
        // The choice is made once for each run; a later change of the condition does not switch
        // branches. A branch that is left out succeeds at once.
        _branch = _condition.CheckOnce() ? &_then : &_else;
        OnUpdate();
    }
    void OnUpdate() override {
        if (const ActionStatus status = _branch->Tick(); status != Running) EndAction(status == Succeeded);
    }
    void OnStop(bool) override { _branch->Interrupt(); }

    Condition _condition;
    Action _then;
    Action _else;
    KR_FIELDS(Required(_condition), _then, _else);

    Action* _branch = &_then;
};

/// Starts at most one round a frame, and fails when a round does.
class Loop : public ActionTask {
protected:
    Action _do;

private:
    virtual bool GoesOn() = 0;

    void OnExecute() override {
        // An interrupted run may have left this true.
        _inRound = false;
        OnUpdate();
    }

    void OnUpdate() override {
        // A round still under way is finished first, and a next one may start in the same frame.
        // If that one ends at once too, the condition is asked again, so that a loop that is done
        // ends now and not a frame later; otherwise the following round waits for the next update.
        if (_inRound && !RunRound()) return;
        if (!GoesOn()) return EndAction();
        if (RunRound() && !GoesOn()) EndAction();
    }

    void OnStop(bool) override { _do.Interrupt(); }

    /// Whether the round has ended well.
    bool RunRound() {
        const ActionStatus status = _do.Tick();
        _inRound = status == Running;
        if (status == Failed) EndAction(false);
        // False also when the round failed or its action stopped this loop, so that the caller
        // neither asks the condition nor starts another round.
        return IsRunning() && !_inRound;
    }

    bool _inRound = false;
};

class RepeatActionTask final : public Loop {
    // Never ends well by itself: only a failed round or an interruption ends it.
    bool GoesOn() override { return true; }

    KR_FIELDS(Required(_do));
};

class WhileActionTask final : public Loop {
    bool GoesOn() override { return _condition.CheckOnce(); }

    Condition _condition;
    KR_FIELDS(Required(_condition), _do);
};

}  // namespace

void RegisterBehaviourTreeTasks() {
    TypeRegistry& types = TypeRegistry::Get();
    // Both are instances of one template, so each is given its name here. A sequence is decided by
    // the first failure, a selector by the first success.
    types.AddAs<InTurn<Failed>>("SequenceActionTask");
    types.AddAs<InTurn<Succeeded>>("SelectorActionTask");
    types.Add<ParallelActionTask, RaceActionTask, CheckActionTask, IfActionTask, RepeatActionTask, WhileActionTask>();
}

}  // namespace engine
