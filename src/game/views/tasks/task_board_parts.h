#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/game_task_comparer.h"
#include "game/services/meta/task_tracking_service.h"
#include "game/views/common/scroll/scroll_rect_extension.h"
#include "game/views/tasks/task_element_view.h"

// What the missions board and the beginners' path share: the task list, the experience bar and the chests along it.

namespace game {

/// A list of task rows in the order of their status. It holds its tasks only while its screen shows.
class TaskListControllerView : public ScrollViewControllerBase {
protected:
    void PostInit() override;
    void CloseScreenCallback() override { Refill({}); }

    virtual Ref<TaskElementView> CellTemplate() const = 0;
    virtual ScrollRectExtension& List() const = 0;

    /// Sorted, then shown from the top.
    void Refill(TaskList tasks);
    void Reload() const { List().ReloadData(0); }

    int GetDataCount() const override { return static_cast<int>(_tasks.size()); }
    Ref<IScrollCellView> GetCellTemplateFor(int) const override { return CellTemplate(); }
    void SetData(IScrollCellView& cell) override;

private:
    TaskList _tasks;
    GameTaskComparerByStatus _order;
};

/// The experience collected towards the chests, as a bar that jolts at each change.
class TaskExperienceProgressElementView : public ElementView {
protected:
    void PostInit() override;
    virtual int GetMaxNeedExperienceCount() const = 0;

private:
    void UpdateView() const;

    KRInject<IItemService<int>> _itemService{*this};
    KRTag _itemTag;
    Ref<Slider> _progressSlider;
    Ref<SceneObject> _progressPanelTransform;
    Ref<Text> _progressText;
    KR_DERIVED_FIELDS(ElementView, Required(_itemTag), Required(_progressSlider), Required(_progressPanelTransform),
                      Required(_progressText));
};

/// A chest along the experience bar: closed and still, bouncing while it can be opened, or opened.
class ThresholdChestElementView : public ElementView {
protected:
    void PostInit() override;
    void ShowScreenCallback() override { UpdateView(); }
    void CloseScreenCallback() override { ResetAnimation(); }

    /// The service's signal after its chests have been granted.
    virtual Signal<>& GrantedSignal() const = 0;
    virtual int Index() const = 0;
    /// The chests that the content has, which a view of one beyond them does not show.
    virtual int ChestCount() const = 0;
    virtual int GrantedCount() const = 0;
    virtual int Threshold() const = 0;
    virtual void ShowGranted(bool isGranted) const = 0;

    void UpdateView();

    KRInject<IItemService<int>> _itemService{*this};
    KRTag _needItemTag;
    Ref<Button> _button;
    Ref<SceneObject> _targetTransform;
    KR_DERIVED_FIELDS(ElementView, Required(_needItemTag), Required(_button), Required(_targetTransform));

private:
    void BuildBounce();
    void ResetAnimation() const;

    Tween _bounce;
};

}  // namespace game
