#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/core/wait.h"
#include "game/services/core/views_service.h"
#include "game/services/meta/beginners_path_service.h"
#include "game/views/shop/animated_offer_button_view.h"
#include "game/views/tasks/task_board_parts.h"
#include "game/views/tasks/task_views.h"
#include "korvane/localization/localization_service.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

/// The tasks of the selected day. Unlike the daily list, it sorts again at every claim, even while hidden.
class BeginnersPathContentControllerView final : public TaskListControllerView {
    KRInject<BeginnersPathService> _beginnersPathService{*this};
    Ref<TaskElementView> _taskElementView;
    Ref<ScrollRectExtension> _scrollRectExtension;
    KR_DERIVED_FIELDS(TaskListControllerView, Required(_taskElementView), Required(_scrollRectExtension));

    Ref<TaskElementView> CellTemplate() const override { return _taskElementView; }
    ScrollRectExtension& List() const override { return *_scrollRectExtension; }

    void PostInit() override {
        _beginnersPathService->DayUpdated.Subscribe(*this, [this] { UpdateView(); });
        _beginnersPathService->TaskRewardReceived.Subscribe(*this, [this] { UpdateView(); });
        _beginnersPathService->RewardsReceived.Subscribe(*this, [this] { UpdateView(); });
        TaskListControllerView::PostInit();
    }

    void ShowScreenCallback() override { UpdateView(); }

    /// A day that is not unlocked, or any day once the path is over, has no tasks to show.
    void UpdateView() {
        const TaskList* day = _beginnersPathService->GetTasksOnDayIndex(_beginnersPathService->GetSelectedDayIndex());
        Refill(day ? *day : TaskList{});
    }
};

class BeginnersPathSelectDayButtonView final : public ButtonView {
    KRInject<BeginnersPathService> _beginnersPathService{*this};
    int _dayIndex = 0;
    KR_DERIVED_FIELDS(ButtonView, _dayIndex);

    void ButtonClick() override { _beginnersPathService->SelectDay(_dayIndex); }
};

/// The two looks of a day's tab, of which one shows at a time.
class BeginnersPathDayElementView : public ElementView {
protected:
    void WriteDayNumber() const { _dayText->SetText(Format("{0}", _dayIndex + 1)); }
    bool IsSelected() const { return _beginnersPathService->GetSelectedDayIndex() == _dayIndex; }

    KRInject<BeginnersPathService> _beginnersPathService{*this};
    Ref<SceneObject> _graphic;
    Ref<Text> _dayText;
    int _dayIndex = 0;
    KR_DERIVED_FIELDS(ElementView, Required(_graphic), Required(_dayText), _dayIndex);
};

/// With a mark while the day has a task to claim.
class BeginnersPathSelectedDayElementView final : public BeginnersPathDayElementView {
    Ref<SceneObject> _notificatorGraphic;
    KR_DERIVED_FIELDS(BeginnersPathDayElementView, Required(_notificatorGraphic));

    void PostInit() override {
        BeginnersPathDayElementView::PostInit();
        _beginnersPathService->DayUpdated.Subscribe(*this, [this] { UpdateView(); });
        _beginnersPathService->TaskRewardReceived.Subscribe(*this, [this] { UpdateView(); });
        WriteDayNumber();
    }

    void ShowScreenCallback() override { UpdateView(); }

    void UpdateView() const {
        _graphic->SetActive(IsSelected());
        _notificatorGraphic->SetActive(_beginnersPathService->CheckCompletedTaskByDayIndex(_dayIndex));
    }
};

/// Locked beyond the day that the player has reached.
class BeginnersPathUnselectedDayElementView final : public BeginnersPathDayElementView {
    Ref<SceneObject> _lockGraphic;
    Ref<Button> _button;
    KR_DERIVED_FIELDS(BeginnersPathDayElementView, Required(_lockGraphic), Required(_button));

    void PostInit() override {
        BeginnersPathDayElementView::PostInit();
        _beginnersPathService->DayUpdated.Subscribe(*this, [this] { UpdateView(); });
        WriteDayNumber();
        UpdateWhenStarted();
    }

    /// The current day is known once the service has read its record.
    Task<> UpdateWhenStarted() {
        co_await WaitUntil([this] { return _beginnersPathService->IsInitialized(); });
        UpdateView();
    }

    void UpdateView() const {
        _graphic->SetActive(!IsSelected());
        const bool isLocked = _beginnersPathService->GetCurrentDayIndex() < _dayIndex;
        _button->SetInteractable(!isLocked);
        _lockGraphic->SetActive(isLocked);
    }
};

class BeginnerPathExpProgressElementView final : public TaskExperienceProgressElementView {
    KRInject<BeginnersPathService> _beginnersPathService{*this};

    int GetMaxNeedExperienceCount() const override { return _beginnersPathService->GetMaxNeedExperienceCount(); }
};

class BeginnerPathRewardElementView final : public ThresholdChestElementView {
    KRInject<BeginnersPathService> _beginnersPathService{*this};
    KRInject<BeginnersPathDatabase> _database{*this};
    int _rewardIndex = 0;
    Ref<SceneObject> _receivedGraphic;
    KR_DERIVED_FIELDS(ThresholdChestElementView, _rewardIndex, Required(_receivedGraphic));

    Signal<>& GrantedSignal() const override { return _beginnersPathService->RewardsReceived; }
    int Index() const override { return _rewardIndex; }
    int ChestCount() const override { return static_cast<int>(_database->needRewardsExperiences.size()); }
    int GrantedCount() const override { return _beginnersPathService->GetCountOfReceivedRewards(); }
    int Threshold() const override { return _beginnersPathService->GetNeedExperienceByIndex(_rewardIndex); }
    void ShowGranted(bool isGranted) const override { _receivedGraphic->SetActive(isGranted); }
};

/// Takes every reward that the experience has reached, before the flow hears of the press.
class BeginnerPathRewardGetButtonView final : public ButtonView {
    KRInject<BeginnersPathService> _beginnersPathService{*this};

    void PreButtonClick() override { _beginnersPathService->ClaimRewards(); }
};

/// "Ends in 3 days 5 h", written once a showing. Past the deadline it reads 0 days 0 h.
class BeginnerPathTimerElementView final : public ElementView {
    KRInject<BeginnersPathService> _beginnersPathService{*this};
    KRInject<IKRLocalizationService> _localizationService{*this};
    KRInject<ViewsService> _viewsService{*this};
    Ref<Text> _timerText;
    KRLocalizationKey _endTimeKey;
    KR_DERIVED_FIELDS(ElementView, Required(_timerText), Required(_endTimeKey));

    void ShowScreenCallback() override {
        const TimeSpan left = _beginnersPathService->GetRemainingTime();
        const bool isOver = left.TotalSeconds() < 0;
        _timerText->SetText(Format("{0} <color=#FE7E71>{1} {2} {3} {4}</color>",
                                   _localizationService->GetTextByKey(_endTimeKey), isOver ? 0 : left.Days(),
                                   _viewsService->GetDayLocalizationText(), isOver ? 0 : left.Hours(),
                                   _viewsService->GetHourLocalizationText()));
    }
};

/// Takes the path's entry away once the path is over. It never brings it back.
class BeginnerPathTogglerElementView final : public ElementView {
    KRInject<BeginnersPathService> _beginnersPathService{*this};
    Ref<SceneObject> _graphicObject;
    KR_DERIVED_FIELDS(ElementView, Required(_graphicObject));

    void PostInit() override {
        ElementView::PostInit();
        HideWhenOver();
    }

    Task<> HideWhenOver() {
        co_await WaitUntil([this] { return _beginnersPathService->IsInitialized(); });
        if (_beginnersPathService->IsDisabled()) _graphicObject->SetActive(false);
    }
};

/// The lobby's entry to the path: a mark, and the eye-catching swing, while a task of an unlocked day waits.
class BeginnerPathNotificatorElementView final : public NotifyingOfferButtonView {
    KRInject<BeginnersPathService> _beginnersPathService{*this};

    bool Waits() override { return _beginnersPathService->CheckTotalCompletedTasks(); }
};

}  // namespace

void RegisterBeginnersPathViews(TypeRegistry& types) {
    types.Add<BeginnersPathContentControllerView, BeginnersPathSelectDayButtonView, BeginnersPathSelectedDayElementView,
              BeginnersPathUnselectedDayElementView, BeginnerPathExpProgressElementView, BeginnerPathRewardElementView,
              BeginnerPathRewardGetButtonView, BeginnerPathTimerElementView, BeginnerPathTogglerElementView,
              BeginnerPathNotificatorElementView>();
}

}  // namespace game
