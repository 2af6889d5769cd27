#pragma once

#include "engine/ui/rect_transform.h"
#include "game/ids/namespace.h"

namespace game {

/// What a view derives from, publicly and beside its own base, to be a cell of a recycling list. Its rectangle has
/// its anchor and pivot at the leading edge: the top, or the left.
class IScrollCellView {
public:
    virtual ~IScrollCellView() = default;

    RectTransform& RTransform() const { return RectTransform::Of(dynamic_cast<const Component&>(*this).GetObject()); }

    virtual void OnChangedVisibility([[maybe_unused]] bool visible) {}
    /// 0 with its centre at the leading edge of the viewport, 1 at the trailing edge.
    virtual void OnPositionChanged([[maybe_unused]] float normalizedPosition) {}

    // The list writes these. The indices are -1 while the cell is in the pool.
    int TemplateId = 0;
    int ContentIndex = -1;
    int DataIndex = -1;
    bool Active = false;
};

}  // namespace game
