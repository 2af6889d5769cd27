#pragma once

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/model/tasks/game_task.h"
#include "game/views/common/element_view.h"
#include "game/views/common/scroll/scroll_cell_view.h"
#include "game/views/rewards/reward_receiver_cell.h"

namespace game {

class TaskDescriptionElementView final : public KRView {
public:
    void Setup(const IGameTask& task) const { _text->SetText(task.GetDescription()); }

private:
    Ref<Text> _text;
    KR_FIELDS(Required(_text));
};

/// The bar is given the progress unclamped; the text never counts past the need.
class TaskProgressionElementView final : public KRView {
public:
    void Setup(const IGameTask& task) const;

private:
    Ref<Slider> _progressionSlider;
    Ref<Text> _progressionText;
    KR_FIELDS(Required(_progressionSlider), Required(_progressionText));
};

/// Under way, ready to be claimed, or claimed.
class TaskStateElementView final : public KRView {
public:
    void Setup(const IGameTask& task) const;

private:
    Ref<SceneObject> _passObject;
    Ref<SceneObject> _getTaskGraphic;
    std::vector<Ref<SceneObject>> _claimedObjects;
    KR_FIELDS(Required(_passObject), Required(_getTaskGraphic), _claimedObjects);
};

/// As many of the task's rewards as it has cells, like items left apart.
class TaskRewardsElementView final : public ElementView {
public:
    void Setup(const RewardReceivers& receivers) const;

private:
    std::vector<Ref<RewardReceiverCell>> _rewardReceiverHolders;
    KR_DERIVED_FIELDS(ElementView, _rewardReceiverHolders);
};

/// A row of a task list: what the task asks, how far it is, its rewards and whether they wait.
class TaskElementView final : public ElementView, public IScrollCellView {
public:
    void Setup(const IGameTask& task) const;

private:
    Ref<TaskRewardsElementView> _taskRewardsElementView;
    Ref<TaskDescriptionElementView> _taskDescriptionElementView;
    Ref<TaskProgressionElementView> _taskProgressionElementView;
    Ref<TaskStateElementView> _taskStateElementView;
    KR_DERIVED_FIELDS(ElementView, Required(_taskRewardsElementView), Required(_taskDescriptionElementView),
                      Required(_taskProgressionElementView), Required(_taskStateElementView));
};

}  // namespace game
