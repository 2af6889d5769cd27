/*
 * Fills the rows of a task list and runs the list, experience bar and chests that the boards
 * share. Refill stores and sorts the tasks, then reloads the scroll list, whose cells come back
 * through SetData to be set up from the task at their index. The bar and the chests follow the
 * item service instead, and redraw when their own item changes.
 */
#include "game/views/tasks/task_views.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/core/sort.h"
#include "game/views/tasks/task_board_parts.h"

namespace game {

void TaskProgressionElementView::Setup(const IGameTask& task) const {
    _progressionSlider->SetValue(task.GetNormalizedProgressValue());
    const int need = task.GetNeedValue();
    // The inner max keeps the upper bound from falling below 0, for which std::clamp is undefined.
    // A value of 7 with a need of 5 reads "5/5".
    _progressionText->SetText(Format("{0}/{1}", std::clamp(task.GetCurrentValue(), 0, std::max(need, 0)), need));
}

void TaskStateElementView::Setup(const IGameTask& task) const {
    const bool isComplete = task.IsComplete();
    // Claimed also requires complete, so exactly one of the three states is ever shown.
    const bool isClaimed = isComplete && task.IsRewardReceived();
    _passObject->SetActive(!isComplete);
    _getTaskGraphic->SetActive(isComplete && !isClaimed);
    for (const auto& claimed : _claimedObjects) claimed->SetActive(isClaimed);
}

void TaskRewardsElementView::Setup(const RewardReceivers& receivers) const {
    // A row can be set up again for another task, so cells left from a longer set of rewards must
    // go dark first.
    for (const auto& cell : _rewardReceiverHolders) cell->GetObject().SetActive(false);
    const std::size_t shown = std::min(_rewardReceiverHolders.size(), receivers.size());
    for (std::size_t index = 0; index < shown; ++index) {
        _rewardReceiverHolders[index]->GetObject().SetActive(true);
        _rewardReceiverHolders[index]->Setup(receivers[index]);
    }
}

void TaskElementView::Setup(const IGameTask& task) const {
    _taskRewardsElementView->Setup(task.GetRewardReceivers());
    _taskDescriptionElementView->Setup(task);
    _taskProgressionElementView->Setup(task);
    _taskStateElementView->Setup(task);
}

void TaskListControllerView::PostInit() {
    ElementView::PostInit();
    List().Initialize();
}

void TaskListControllerView::Refill(TaskList tasks) {
    _tasks = std::move(tasks);
    // Stable, so tasks that compare equal keep the order in which the service gave them.
    StableSort(_tasks, _order);
    Reload();
}

void TaskListControllerView::SetData(IScrollCellView& cell) {
    auto* row = dynamic_cast<TaskElementView*>(&cell);
    // A cell of another type, an index out of range or an empty task leaves the cell as it was.
    if (row && cell.DataIndex >= 0 && cell.DataIndex < GetDataCount() && _tasks[cell.DataIndex])
        row->Setup(*_tasks[cell.DataIndex]);
}

void TaskExperienceProgressElementView::PostInit() {
    ElementView::PostInit();
    _itemService->ItemChanged.Subscribe(*this, [this](const KRTag& item) {
        if (item == _itemTag) UpdateView();
    });
    // Sets the bar once at the start, as no change may have been signalled yet.
    UpdateView();
}

void TaskExperienceProgressElementView::UpdateView() const {
    // A jolt under way is left to finish, so quick gains do not pile up.
    if (!Tween::IsTweening(_progressPanelTransform)) {
        Tween::PunchScale(_progressPanelTransform,
                          {.strength = Vec3(0.2f), .duration = 1, .oscillations = 3, .elasticity = 1});
    }
    const int count = _itemService->Get(_itemTag);
    const int need = GetMaxNeedExperienceCount();
    Tween::Value(_progressSlider, need > 0 ? static_cast<float>(count) / static_cast<float>(need) : 1.0f, 0.2f);
    _progressText->SetText(Format("{0}", count));
}

void ThresholdChestElementView::PostInit() {
    ElementView::PostInit();
    _itemService->ItemChanged.Subscribe(*this, [this](const KRTag& item) {
        if (item == _needItemTag) UpdateView();
    });
    GrantedSignal().Subscribe(*this, [this] { UpdateView(); });
    BuildBounce();
}

void ThresholdChestElementView::UpdateView() {
    // Off first, so that the early returns below leave the button dead.
    _button->SetInteractable(false);
    if (Index() >= ChestCount()) return GetObject().SetActive(false);
    if (Index() >= GrantedCount()) {
        ShowGranted(false);
        // Reaching the threshold exactly is enough: at 50 of 50 the chest can be opened.
        if (_itemService->Get(_needItemTag) < Threshold()) return ResetAnimation();
        _button->SetInteractable(true);
        if (!_bounce.IsAlive()) BuildBounce();
        _bounce.Restart();
        return;
    }
    ResetAnimation();
    ShowGranted(true);
}

void ThresholdChestElementView::BuildBounce() {
    // Built paused, so the chest stays still until UpdateView restarts it.
    _bounce = Tween::Sequence(*this)
                  .Append(Tween::Scale(_targetTransform, 1.2f, 0.3f).Ease(Ease::OutCubic))
                  .Append(Tween::Scale(_targetTransform, 1.0f, 0.15f).Ease(Ease::InCubic))
                  .AppendInterval(1)
                  .Loop()
                  .Pause();
}

void ThresholdChestElementView::ResetAnimation() const {
    _bounce.Pause();
    // Pausing may stop the bounce halfway, say at 1.1, so the scale is put back by hand.
    _targetTransform->SetLocalScale(kOne);
    _targetTransform->SetRotation(kIdentity);
}

// The list, bar and chest bases are abstract, so their concrete views are registered elsewhere.
void RegisterTaskViews(TypeRegistry& types) {
    types.Add<TaskDescriptionElementView, TaskProgressionElementView, TaskStateElementView, TaskRewardsElementView,
              TaskElementView>();
}

}  // namespace game
