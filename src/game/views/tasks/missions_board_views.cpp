/*
 * Binds the missions board to the daily tasks and achievements services: two task lists, the
 * chests with their button and bar, a countdown, and marks for rewards that wait. The shared bases
 * do the drawing, and the classes here answer their virtual questions from an injected service.
 * Lists, chests and tab marks redraw when their screen shows and when a service signals a grant.
 * The views hold no references to one another, so a claim made through one reaches the others by
 * those signals.
 */
#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "game/services/core/time_service.h"
#include "game/services/core/views_service.h"
#include "game/services/meta/achievements_service.h"
#include "game/services/meta/daily_tasks_service.h"
#include "game/views/shop/animated_offer_button_view.h"
#include "game/views/tasks/task_board_parts.h"
#include "game/views/tasks/task_views.h"
#include "korvane/localization/localization_service.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

/// A claim redraws the rows where they stand; they are sorted again at the next showing.
class DailyTasksContentControllerView final : public TaskListControllerView {
    KRInject<DailyTasksService> _dailyTasksService{*this};
    Ref<TaskElementView> _taskElementViewPrefab;
    Ref<ScrollRectExtension> _scrollRectExtension;
    KR_DERIVED_FIELDS(TaskListControllerView, Required(_taskElementViewPrefab), Required(_scrollRectExtension));

    Ref<TaskElementView> CellTemplate() const override { return _taskElementViewPrefab; }
    ScrollRectExtension& List() const override { return *_scrollRectExtension; }

    void PostInit() override {
        // Reload reads the tasks already held and fetches nothing. After the screen has closed
        // that list is empty, so a claim signalled then draws no rows.
        _dailyTasksService->TaskRewardReceived.Subscribe(*this, [this] { Reload(); });
        TaskListControllerView::PostInit();
    }

    // Closing the screen emptied the list, so the tasks are fetched anew here, and a changed set
    // of day tasks appears at the next showing.
    void ShowScreenCallback() override { Refill(_dailyTasksService->GetDayTasks()); }
};

// Works as the daily list does, with the achievements service as the source of both the tasks and
// the claim signal.
class AchievementsContentControllerView final : public TaskListControllerView {
    KRInject<AchievementsService> _achievementsService{*this};
    Ref<TaskElementView> _taskElementViewPrefab;
    Ref<ScrollRectExtension> _scrollRectExtension;
    KR_DERIVED_FIELDS(TaskListControllerView, Required(_taskElementViewPrefab), Required(_scrollRectExtension));

    Ref<TaskElementView> CellTemplate() const override { return _taskElementViewPrefab; }
    ScrollRectExtension& List() const override { return *_scrollRectExtension; }

    void PostInit() override {
        _achievementsService->TaskRewardReceived.Subscribe(*this, [this] { Reload(); });
        TaskListControllerView::PostInit();
    }

    void ShowScreenCallback() override { Refill(_achievementsService->GetTasks()); }
};

class DailyTaskChestElementView final : public ThresholdChestElementView {
    KRInject<DailyTasksService> _dailyTasksService{*this};
    KRInject<DailyTasksDatabase> _database{*this};
    // Counted from zero and set per chest in the scene data. With two chests opened, 0 and 1 show
    // as opened and 2 is the next to open.
    int _chestIndex = 0;
    Ref<Image> _chestImage;
    Sprite _closedChestSprite;
    Sprite _openedChestSprite;
    KR_DERIVED_FIELDS(ThresholdChestElementView, _chestIndex, Required(_chestImage), _closedChestSprite,
                      _openedChestSprite);

    Signal<>& GrantedSignal() const override { return _dailyTasksService->ChestRewardsReceived; }
    int Index() const override { return _chestIndex; }
    int ChestCount() const override { return static_cast<int>(_database->chestNeedExperiences.size()); }
    // A bare count is enough because chests are taken to open in order: an index below it is
    // opened, the rest are closed.
    int GrantedCount() const override { return _dailyTasksService->GetCountOfOpenedChests(); }
    // The base asks for this after it has checked the index against ChestCount(), so keep that
    // order if UpdateView changes.
    int Threshold() const override { return _dailyTasksService->GetNeedExperienceByIndex(_chestIndex); }
    void ShowGranted(bool isGranted) const override {
        _chestImage->SetSprite(isGranted ? _openedChestSprite : _closedChestSprite);
    }
};

/// Opens every chest that the day's experience has reached, before the flow hears of the press.
class DailyTaskChestOpenButtonView final : public ButtonView {
    KRInject<DailyTasksService> _dailyTasksService{*this};

    // The chests redraw through ChestRewardsReceived, to which their base subscribes, so the
    // button need not know them.
    void PreButtonClick() override { _dailyTasksService->ClaimChestsRewards(); }
};

class DailyTaskExpProgressElementView final : public TaskExperienceProgressElementView {
    KRInject<DailyTasksService> _dailyTasksService{*this};

    // The full length of the bar. At zero or less the base shows the bar full instead of dividing
    // by it.
    int GetMaxNeedExperienceCount() const override { return _dailyTasksService->GetMaxNeedExperienceCount(); }
};

/// "New tasks in 5 h 7 min", written once a showing.
class DailyTaskTimerElementView final : public ElementView {
    KRInject<TimeService> _timeService{*this};
    KRInject<IKRLocalizationService> _localizationService{*this};
    KRInject<ViewsService> _viewsService{*this};
    Ref<Text> _timerText;
    KRLocalizationKey _timerLocalizationKey;
    KR_DERIVED_FIELDS(ElementView, Required(_timerText), Required(_timerLocalizationKey));

    void ShowScreenCallback() override {
        const TimeSpan left = _timeService->GetUpdateDayRemainingTime();
        // The day part carries its own trailing space, because the pattern below sets {1} and {2}
        // side by side. One day left gives "1 day 5 h", none gives "5 h" without a double space.
        const std::string days =
            left.Days() > 0 ? Format("{0} {1} ", left.Days(), _viewsService->GetDayLocalizationText()) : "";
        _timerText->SetText(Format("{0} {1}{2} {3} {4} {5}", _localizationService->GetTextByKey(_timerLocalizationKey),
                                   days, left.Hours(), _viewsService->GetHourLocalizationText(), left.Minutes(),
                                   _viewsService->GetMinuteLocalizationText()));
    }
};

/// A mark on a list's tab while one of its tasks waits to be claimed.
class TaskListNotifierElementView : public ElementView {
protected:
    // First called in PostInit, not in a constructor, so the call reaches the derived class and
    // its injected service.
    virtual TaskTrackingService& Service() const = 0;

private:
    Ref<SceneObject> _notifierObject;
    KR_DERIVED_FIELDS(ElementView, Required(_notifierObject));

    void PostInit() override {
        ElementView::PostInit();
        Service().TaskRewardReceived.Subscribe(*this, [this] { UpdateView(); });
    }

    void ShowScreenCallback() override { UpdateView(); }

    // Asks the service afresh instead of counting claims: with two tasks waiting, the first claim
    // leaves the mark on.
    void UpdateView() const { _notifierObject->SetActive(Service().CheckCompletedTasks()); }
};

class DailyTaskNotifierElementView final : public TaskListNotifierElementView {
    KRInject<DailyTasksService> _dailyTasksService{*this};

    TaskTrackingService& Service() const override { return *_dailyTasksService; }
};

class AchievementsNotifierElementView final : public TaskListNotifierElementView {
    KRInject<AchievementsService> _achievementsService{*this};

    TaskTrackingService& Service() const override { return *_achievementsService; }
};

/// The lobby's entry to the board: a mark, and the eye-catching swing, while a task of either list waits.
class MissionsBoardNotificatorElementView final : public NotifyingOfferButtonView {
    KRInject<DailyTasksService> _dailyTasksService{*this};
    KRInject<AchievementsService> _achievementsService{*this};

    bool Waits() override {
        // The achievements are not asked once a daily task is found waiting, so nothing may depend
        // on both checks running.
        return _dailyTasksService->CheckCompletedTasks() || _achievementsService->CheckCompletedTasks();
    }
};

}  // namespace

// The views sit in an unnamed namespace and cannot be named from another source file, so a new one
// has to be added to this list to be registered.
void RegisterMissionsBoardViews(TypeRegistry& types) {
    types.Add<DailyTasksContentControllerView, AchievementsContentControllerView, DailyTaskChestElementView,
              DailyTaskChestOpenButtonView, DailyTaskExpProgressElementView, DailyTaskTimerElementView,
              DailyTaskNotifierElementView, AchievementsNotifierElementView, MissionsBoardNotificatorElementView>();
}

}  // namespace game
