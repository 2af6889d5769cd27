#pragma once

#include <optional>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "game/views/common/scroll/cell_view_pool.h"
#include "game/views/common/scroll/rollspan_content.h"
#include "game/views/common/scroll/scroll_view_controller.h"

namespace game {

KR_ENUM(ScrollDirection, Vertical, Horizontal);
/// The part of the viewport that an entry is brought to.
KR_ENUM(ScrollAlignment, TopOrLeft, Center, BottomOrRight);

/// A list of any length in which only the entries that can be seen have a cell. It stands on the object of its scroll
/// view. Lengths and positions are canvas units along the scroll axis, from the start of the content.
class ScrollRectExtension final : public KRView {
public:
    using Direction = ScrollDirection;
    using Alignment = ScrollAlignment;

    /// Measures the entries anew and goes back to the start. Cells that stay are not filled again.
    void Initialize() { Resize(false); }
    void Resize(bool keepPosition);
    /// Fills every cell anew. 0 is the start of the list and 1 its end.
    void ReloadData(float scrollNormalized = 0);

    ScrollView& ScrollRect() const { return *_scrollRect; }
    ScrollViewControllerBase& Controller() const { return *_controller; }
    RollspanContent& ScrollContent() const { return *_scrollContent; }

    bool Horizontal() const { return _direction == Direction::Horizontal; }
    bool Vertical() const { return _direction == Direction::Vertical; }
    int Axis() const { return Horizontal() ? kAxisX : kAxisY; }

    int DataCount() const { return _controller->GetDataCount(); }
    float ContentSize() const { return _scrollContent->RTransform().Size()[Axis()]; }
    float ScrollRectSize() const { return _scrollRect->GetRect().Size()[Axis()]; }
    float ScrollSize() const { return ContentSize() - ScrollRectSize(); }
    float Spacing() const { return _scrollContent->Spacing(); }
    float PaddingTop() const { return _scrollContent->FrontPadding(); }
    float PaddingBottom() const { return _scrollContent->BackPadding(); }
    float UpperSize() const { return _scrollContent->FrontSize(); }
    float BottomSize() const { return _scrollContent->BackSize(); }

    /// Of the leading edge of the viewport. It is kept within one viewport of the entries.
    float ScrollPosition() const { return _scrollPosition; }
    void SetScrollPosition(float position);
    void SetNormalizedScrollPosition(float position);

    bool CanJumpTo(int index) const { return index >= 0 && index < DataCount(); }
    bool TryJumpTo(int dataIndex, Alignment align);
    void JumpTo(int index, Alignment align) { SetScrollPosition(GetCellPosition(index, align)); }

    /// The scroll position that shows the entry there. The index wraps, so -1 is the last.
    float GetCellPosition(int index, Alignment align) const;
    /// The entry at that part of the viewport: the first or the last at the ends of the list, and -1 without any.
    int GetActiveIndex(Alignment alignment) const;

private:
    /// Content indices, both included.
    struct Range {
        int start = 0;
        int end = 0;
        bool operator==(const Range&) const = default;
    };

    void PreInit() override;
    void OnLateUpdate() override;
    void FollowPlayer(Vec2 normalized);

    void MeasureEntries();
    float CellSize(int dataIndex) const { return _controller->GetCellViewSize(dataIndex)[Axis()]; }
    float GetScrollPositionFromIndex(int cellViewIndex) const;
    int GetIndexFromScrollPosition(float scrollPosition) const;
    Range CalculateCurrentActiveCellRange() const;

    void RefreshActive();
    void ResetVisibleCellViews(Range range);
    void AddCellView(int cellIndex, int at);
    void ReturnCellView(Ref<IScrollCellView> cellView);
    void AdjustPaddingSize(Range range);
    void OnChangeActiveCellPosition() const;
    ICellViewPool& Pool();

    Ref<ScrollView> _scrollRect;
    Ref<ScrollViewControllerBase> _controller;
    Ref<RollspanContent> _scrollContent;
    Direction _direction = Direction::Vertical;
    KR_FIELDS(_scrollRect, _controller, _scrollContent, _direction);

    Range _activeRange;
    std::vector<float> _cellViewSizeArray;    ///< With the spacing before it, except for the first and the last.
    std::vector<float> _cellViewOffsetArray;  ///< To the far edge of each entry.
    std::optional<CellViewPool> _pool;
    bool _needToReload = true;
    bool _needToRefresh = false;
    float _scrollPosition = 0;
};

}  // namespace game
