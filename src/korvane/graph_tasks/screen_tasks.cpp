/*
 * Graph tasks that show or close a screen, or test which state it is in. They share a base that
 * asks the UI service for the state whenever it is needed, so no task keeps a copy that could go
 * stale. The conditions are polled through OnCheck and subscribe to nothing, so a state that comes
 * and goes between two checks is not noticed.
 */
#include "engine/assets/type_registry.h"
#include "korvane/graph_tasks/graph_task.h"
#include "korvane/graph_tasks/task_types.h"
#include "korvane/ui/ui_service.h"

namespace korvane {
namespace {

template <class Base>
class ScreenTask : public Base {
protected:
    bool IsIn(KRScreenState state) const { return _uiService->GetScreenState(_screen.Get()) == state; }

    Parameter<KRScreen> _screen;
    KR_FIELDS(Required(_screen));

    KRInject<IKRUIService> _uiService{*this};
};

class ShowScreenActionTask final : public ScreenTask<KRActionTask> {
    std::string DisplayText() const override {
        return fmt::format("<color=green>Show</color> <color=yellow>{0}</color> Screen", _screen);
    }

    // Runs the end test straight away, so the action finishes within this call when it need not
    // wait or when the screen is already in ScreenState.
    void OnExecute() override {
        _uiService->ShowScreen(_screen.Get());
        OnUpdate();
    }

    // ScreenState counts only with EndWhenState set. By default the first call ends the action;
    // otherwise each update tests again until the state matches.
    void OnUpdate() override {
        if (!EndWhenState || IsIn(ScreenState)) EndAction();
    }

    bool EndWhenState = false;  ///< Waits, for however long, until the screen is in that state.
    KRScreenState ScreenState = KRScreenState::Shown;
    KR_DERIVED_FIELDS(ScreenTask<KRActionTask>, EndWhenState, ScreenState);
};

/// Does not wait for the screen to be closed.
class CloseScreenActionTask final : public ScreenTask<KRActionTask> {
    std::string DisplayText() const override {
        return fmt::format("<color=red>Close</color> <color=yellow>{0}</color> Screen", _screen);
    }

    void OnExecute() override {
        _uiService->CloseScreen(_screen.Get());
        EndAction();
    }
};

class ShowScreenConditionTask final : public ScreenTask<KRConditionTask> {
    std::string DisplayText() const override {
        return fmt::format("<color=green>Show </color><color=yellow>{0}</color> Screen", _screen);
    }

    // Showing is a separate state from Shown, so this turns false once the service reports the
    // screen as Shown.
    bool OnCheck() override { return IsIn(KRScreenState::Showing); }
};

class ScreenShownConditionTask final : public ScreenTask<KRConditionTask> {
    std::string DisplayText() const override {
        return fmt::format("<color=green>Screen </color><color=yellow>{0}</color> Shown", _screen);
    }

    bool OnCheck() override { return IsIn(KRScreenState::Shown); }
};

class CloseScreenConditionTask final : public ScreenTask<KRConditionTask> {
    std::string DisplayText() const override {
        return fmt::format("<color=green>Close </color><color=yellow>{0}</color> Screen", _screen);
    }

    // Holds only while the screen is on its way out, and turns false again once the service
    // reports Closed.
    bool OnCheck() override { return IsIn(KRScreenState::Closing); }
};

/// Also holds for a screen that is not registered.
class ScreenClosedConditionTask final : public ScreenTask<KRConditionTask> {
    std::string DisplayText() const override {
        return fmt::format("<color=green>Screen </color><color=yellow>{0}</color> Closed", _screen);
    }

    bool OnCheck() override { return IsIn(KRScreenState::Closed); }
};

}  // namespace

// A task added to this source file has to be listed here as well, or graphs cannot name it.
void RegisterScreenTasks(TypeRegistry& types) {
    types.Add<ShowScreenActionTask, CloseScreenActionTask>();
    types.Add<ShowScreenConditionTask, ScreenShownConditionTask, CloseScreenConditionTask, ScreenClosedConditionTask>();
}

}  // namespace korvane
