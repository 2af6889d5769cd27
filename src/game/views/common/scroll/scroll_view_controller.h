#pragma once

#include "game/views/common/element_view.h"
#include "game/views/common/scroll/scroll_cell_view.h"

namespace game {

/// What a recycling list needs to know of its data.
class IScrollViewController {
public:
    virtual ~IScrollViewController() = default;

    virtual int GetDataCount() const = 0;
    /// That of the entry's template, unless it is overridden.
    virtual Vec2 GetCellViewSize(int dataIndex) const { return GetCellTemplateFor(dataIndex)->RTransform().Size(); }
    virtual Ref<IScrollCellView> GetCellTemplateFor(int dataIndex) const = 0;
    /// Fills the cell from the entry at its DataIndex. The cell is injected by then, but the views below it are not.
    virtual void SetData(IScrollCellView& cellView) = 0;
};

/// The base of a screen's list controller. It calls the list's Initialize in PostInit, and ReloadData when its screen
/// shows or its data changes.
class ScrollViewControllerBase : public ElementView, public IScrollViewController {};

}  // namespace game
