/*
 * Graph tasks that click a button or toggle through the UI service, or react when one is clicked.
 * The actions call the service's callback and end within the same execution. The conditions
 * subscribe to the service's signals and report when the control that was clicked equals their
 * parameter.
 */
#include "engine/assets/type_registry.h"
#include "korvane/graph_tasks/graph_task.h"
#include "korvane/graph_tasks/task_types.h"
#include "korvane/ui/ui_service.h"

namespace korvane {
namespace {

// Base is the action or the condition task, so both kinds share one required parameter and one
// injected service.
template <class Base>
class ButtonTask : public Base {
protected:
    Parameter<KRButton> Button;
    KR_FIELDS(Required(Button));

    KRInject<IKRUIService> _uiService{*this};
};

template <class Base>
class ToggleTask : public Base {
protected:
    Parameter<KRToggle> Toggle;
    KR_FIELDS(Required(Toggle));

    KRInject<IKRUIService> _uiService{*this};
};

/// The service's listeners hear it as a real click, but the button's own view does not.
class ButtonClickActionTask final : public ButtonTask<KRActionTask> {
    std::string DisplayText() const override {
        return fmt::format("<color=green>Click</color> <color=yellow>{0}</color> Button", Button);
    }

    void OnExecute() override {
        _uiService->ButtonClickCallback(Button.Get());
        EndAction();
    }
};

class ToggleClickActionTask final : public ToggleTask<KRActionTask> {
    std::string DisplayText() const override {
        return fmt::format("<color=green>Click</color> <color=yellow>{0}</color> Toggle", Toggle);
    }

    // Sends the configured Value and does not flip the toggle's present state, so repeated runs
    // with Value false send false each time.
    void OnExecute() override {
        _uiService->ToggleClickCallback(Toggle.Get(), Value);
        EndAction();
    }

    bool Value = false;
    KR_DERIVED_FIELDS(ToggleTask<KRActionTask>, Value);
};

class ButtonClickedScreenConditionTask final : public ButtonTask<KRConditionTask> {
    std::string DisplayText() const override {
        return fmt::format("<color=green>Clicked </color><color=yellow>{0}</color> Button", Button);
    }

    // Subscribing has to wait for Init, because _uiService is filled by the injection that comes
    // just before it.
    void Init() override {
        _uiService->OnButtonClick.Subscribe(*this, &ButtonClickedScreenConditionTask::OnButtonClick);
    }

    // Reads the parameter at each click and not at the subscription, so a button assigned after
    // Init is matched too.
    void OnButtonClick(const KRButton& button) {
        if (button == Button.Get()) ReportOnce();
    }
};

/// For a change to either value.
class ToggleClickedScreenConditionTask final : public ToggleTask<KRConditionTask> {
    std::string DisplayText() const override {
        return fmt::format("<color=green>Clicked </color><color=yellow>{0}</color> Toggle", Toggle);
    }

    void Init() override {
        _uiService->OnToggleClick.Subscribe(*this, &ToggleClickedScreenConditionTask::OnToggleClick);
    }

    void OnToggleClick(const KRToggle& toggle, bool) {
        if (toggle == Toggle.Get()) ReportOnce();
    }
};

}  // namespace

// The tasks sit in an unnamed namespace, so the registry can learn of them only from inside this
// source file.
void RegisterClickTasks(TypeRegistry& types) {
    types.Add<ButtonClickActionTask, ToggleClickActionTask>();
    types.Add<ButtonClickedScreenConditionTask, ToggleClickedScreenConditionTask>();
}

}  // namespace korvane
