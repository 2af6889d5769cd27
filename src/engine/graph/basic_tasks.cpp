/*
 * Supplies the plain actions and conditions that graphs are built from, and registers them by
 * type. The actions count down, poll a condition or do one thing and end at once; the conditions
 * compare values or combine other conditions. A task that holds conditions passes enabling and
 * disabling on to them, so that they are active just as long as it is. Values are read when a run
 * starts or a check is made, so a variable may change between runs.
 */
#include "engine/graph/basic_tasks.h"

#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "engine/graph/action_task.h"
#include "engine/graph/condition_task.h"
#include "engine/graph/graph_reader.h"

namespace engine {
namespace {

/// A constant or a variable, of whatever type.
class AnyValue : public ParameterBase {
public:
    // Returns a reference, so that an assignment through it changes the bound variable itself.
    Variable& Get() { return _variable ? *_variable : _constant; }

    void ReadJson(const Json& json, Reader& reader) {
        Bind(json, reader);
        _constant.Set(json);
    }

private:
    Variable _constant;
};

// Counts down from the frame after the start. With 0.5 seconds and frames of 0.2, the rest is 0.3,
// 0.1 and then -0.1, so it ends in the third update; the overshoot is not passed on.
class WaitActionTask final : public ActionTask {
    void OnExecute() override {
        _left = _seconds.Get();
        if (_left <= 0) EndAction();
    }
    void OnUpdate() override {
        _left -= _unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (_left <= 0) EndAction();
    }

    Parameter<float> _seconds;
    bool _unscaled = false;
    KR_FIELDS(Required(_seconds), _unscaled);

    float _left = 0;
};

// A count of 1 ends in the first update after the start, and a count of 3 in the third. Zero or
// less ends within the starting frame.
class WaitFramesActionTask final : public ActionTask {
    void OnExecute() override {
        _left = _count.Get();
        if (_left <= 0) EndAction();
    }
    void OnUpdate() override {
        if (--_left <= 0) EndAction();
    }

    Parameter<int> _count = 1;
    KR_FIELDS(_count);

    int _left = 0;
};

class WaitUntilActionTask final : public ActionTask {
    void OnExecute() override {
        _condition.Enable();
        // Checks at once, so that a condition that already holds costs no frame.
        OnUpdate();
    }
    void OnUpdate() override {
        if (_condition.Check()) EndAction();
    }
    // Comes after an interruption as well as after an end, so each Enable gets its Disable.
    void OnStop(bool) override { _condition.Disable(); }

    Condition _condition;
    KR_FIELDS(Required(_condition));
};

class SetActionTask final : public ActionTask {
    // Refuses a constant as the target while loading; assigning to one would change only this
    // task's own copy.
    void OnLoaded(const Json& source) const {
        if (!_variable.IsVariable()) source.Fail("a variable is written \"@{}\"", _variable.Text());
    }
    void OnExecute() override {
        _variable.Get() = _to.Get();
        EndAction();
    }

    AnyValue _variable;
    AnyValue _to;
    KR_FIELDS(Required(_variable), _to);
};

class TimeScaleActionTask final : public ActionTask {
    void OnExecute() override {
        Time::SetScale(_scale.Get());
        EndAction();
    }

    Parameter<float> _scale;
    KR_FIELDS(Required(_scale));
};

class IsTrueConditionTask final : public ConditionTask {
    bool OnCheck() override { return _flag.Get(); }

    Parameter<bool> _flag;
    KR_FIELDS(Required(_flag));
};

// Two numbers are compared by value, so 1 equals 1.0. Anything else is compared by its JSON text,
// so two lists are equal when they are written out alike.
class EqualsConditionTask final : public ConditionTask {
    bool OnCheck() override {
        const Json& a = _variable.Get().AsJson();
        const Json& b = _value.Get().AsJson();
        return a.IsNumber() && b.IsNumber() ? a.AsFloat() == b.AsFloat() : a.Dump() == b.Dump();
    }

    AnyValue _variable;
    AnyValue _value;
    KR_FIELDS(Required(_variable), _value);
};

class NotConditionTask final : public ConditionTask {
    void OnEnable() override { _condition.Enable(); }
    void OnDisable() override { _condition.Disable(); }
    bool OnCheck() override { return !_condition.Check(); }

    Condition _condition;
    KR_FIELDS(Required(_condition));
};

// Holds the conditions that are enabled and disabled together. The count visits the whole list
// even when the answer is known early.
class ConditionList : public ConditionTask {
protected:
    /// Asks every one, so that none keeps a report for later.
    std::size_t CountHolding() { return std::ranges::count_if(_conditions, &Condition::Check); }

    std::vector<Condition> _conditions;
    KR_FIELDS(_conditions);

private:
    void OnEnable() override { std::ranges::for_each(_conditions, &Condition::Enable); }
    void OnDisable() override { std::ranges::for_each(_conditions, &Condition::Disable); }
};

class AllConditionTask final : public ConditionList {
    // An empty list holds, since 0 equals 0.
    bool OnCheck() override { return CountHolding() == _conditions.size(); }
};

class AnyConditionTask final : public ConditionList {
    // An empty list does not hold.
    bool OnCheck() override { return CountHolding() > 0; }
};

}  // namespace

void RegisterBasicTasks() {
    TypeRegistry& types = TypeRegistry::Get();
    types.Add<WaitActionTask, WaitFramesActionTask, WaitUntilActionTask, SetActionTask, TimeScaleActionTask>();
    types.Add<IsTrueConditionTask, EqualsConditionTask, NotConditionTask, AllConditionTask, AnyConditionTask>();
}

}  // namespace engine
