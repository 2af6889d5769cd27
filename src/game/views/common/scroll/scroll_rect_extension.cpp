/*
 * Scrolls a long list with cells for its active range alone. `MeasureEntries` fills the arrays in
 * which positions and indices are looked up, so it has to run before a range is worked out. A move
 * by the player refreshes the cells at once through `FollowPlayer`; one by code marks a refresh
 * for `OnLateUpdate`. A refresh tells the live cells their new places or, when the range has
 * changed, trades cells with the pool and lays the content out anew.
 */
#include "game/views/common/scroll/scroll_rect_extension.h"

#include <algorithm>

#include "korvane/core/debug.h"

namespace game {
namespace {

constexpr float kLeastMove = 0.01f;  ///< Canvas units.
constexpr float kEndMargin = 1;      ///< Canvas units: this near to an end of the list counts as being there.

float Fraction(ScrollAlignment alignment) { return static_cast<float>(alignment) * 0.5f; }

}  // namespace

void ScrollRectExtension::PreInit() {
    _scrollRect->SetHorizontal(Horizontal());
    _scrollRect->SetVertical(Vertical());

    RectTransform& content = _scrollContent->RTransform();
    content.SetAnchors(Vertical() ? Vec2(0, 1) : Vec2(0, 0), Vertical() ? Vec2(1, 1) : Vec2(0, 1));
    content.SetPivot(Vertical() ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
    content.SetOffsets({}, {});
    content.GetObject().SetLocalRotation(kIdentity);
    content.GetObject().SetLocalScale(kOne);

    _scrollRect->ValueChanged.Subscribe(*this, &ScrollRectExtension::FollowPlayer);
}

void ScrollRectExtension::OnLateUpdate() {
    if (_needToReload) ReloadData(0);
    // Comes second, as a reload can ask for a refresh, which is then done in the same frame.
    if (_needToRefresh) RefreshActive();
}

void ScrollRectExtension::FollowPlayer(Vec2 normalized) {
    // The view counts height from the bottom: with a `ScrollSize()` of 400, a y of 0.75 is
    // position 100.
    SetScrollPosition((_scrollRect->IsVertical() ? 1 - normalized.y : normalized.x) * ScrollSize());
    RefreshActive();
}

void ScrollRectExtension::ReloadData(float scrollNormalized) {
    _needToReload = false;
    while (const auto cell = _scrollContent->First()) ReturnCellView(cell);
    _activeRange = {};
    Resize(false);
    _scrollPosition = ScrollSize() * scrollNormalized;
    SetNormalizedScrollPosition(scrollNormalized);
}

void ScrollRectExtension::Resize(bool keepPosition) {
    const float position = _scrollPosition;
    MeasureEntries();
    ResetVisibleCellViews(CalculateCurrentActiveCellRange());
    SetScrollPosition(keepPosition ? position : 0);
}

void ScrollRectExtension::MeasureEntries() {
    _cellViewSizeArray.clear();
    _cellViewOffsetArray.clear();
    const int count = DataCount();
    if (count == 0) return;

    float passed = 0;
    float cellSizes = 0;
    for (int i = 0; i < count; ++i) {
        const float size = CellSize(i);
        cellSizes += size;
        // The offsets are trailing edges, and spacing is counted for inner entries alone. Three
        // cells of 100, a spacing of 10 and a top padding of 20 give sizes 100, 110, 100 and
        // offsets 120, 230, 330; the readers add the spacing before an entry themselves.
        passed += _cellViewSizeArray.emplace_back(i == 0 || i == count - 1 ? size : size + Spacing());
        _cellViewOffsetArray.push_back(passed + PaddingTop());
    }
    Vec2 sizeDelta = _scrollContent->RTransform().SizeDelta();
    sizeDelta[Axis()] = PaddingTop() + cellSizes + static_cast<float>(count - 1) * Spacing() + PaddingBottom();
    _scrollContent->RTransform().SetSizeDelta(sizeDelta);
}

void ScrollRectExtension::SetScrollPosition(float position) {
    if (!_cellViewSizeArray.empty()) {
        const float lastStart = GetScrollPositionFromIndex(Count(_cellViewSizeArray) - 1);
        const float bounded = Clamp(position, -ScrollRectSize(), lastStart + ScrollRectSize());
        // A position cut to its bounds also stops the glide, which would otherwise push against
        // them again in the next frame.
        if (std::exchange(position, bounded) != bounded) _scrollRect->SetVelocity({});
    }
    // This also ends the circle should the view report the position written below back to
    // `FollowPlayer`.
    if (std::abs(position - _scrollPosition) <= kLeastMove) return;
    _scrollPosition = position;
    _needToRefresh = true;
    SetNormalizedScrollPosition(ScrollSize() == 0 ? 0 : position / ScrollSize());
}

void ScrollRectExtension::SetNormalizedScrollPosition(float position) {
    Horizontal() ? _scrollRect->SetHorizontalPosition(position) : _scrollRect->SetVerticalPosition(1 - position);
}

bool ScrollRectExtension::TryJumpTo(int dataIndex, Alignment align) {
    if (!CanJumpTo(dataIndex)) {
        KRDebug::LogWarning("[Scroll Rect Extension] Given data index to jump is outside data count.");
        return false;
    }
    JumpTo(dataIndex, align);
    return true;
}

float ScrollRectExtension::GetCellPosition(int index, Alignment align) const {
    const int count = DataCount();
    if (count == 0) return 0;
    // Wraps at both ends: of 5 entries, 7 means 2 and -1 means 4.
    index = (index % count + count) % count;
    // Centred in a viewport of 300, entry 2 of the example in `MeasureEntries` gets 240 + 0.5 *
    // (100 - 300) = 140, before any clamping.
    const float position = GetScrollPositionFromIndex(index) + Fraction(align) * (CellSize(index) - ScrollRectSize());
    return _scrollRect->Movement() == ScrollMovement::Unrestricted ? position : Clamp(position, 0.0f, ScrollSize());
}

int ScrollRectExtension::GetActiveIndex(Alignment alignment) const {
    const int count = DataCount();
    if (count < 1 || _cellViewOffsetArray.empty()) return -1;
    // Near the ends the alignment is passed over: a centred list at its front would otherwise name
    // the entry in the middle of the viewport, and the first might never be active.
    if (_scrollPosition < kEndMargin) return 0;
    if (_scrollPosition > ScrollSize() - kEndMargin) return count - 1;
    return GetIndexFromScrollPosition(_scrollPosition + Fraction(alignment) * ScrollRectSize()) % count;
}

float ScrollRectExtension::GetScrollPositionFromIndex(int cellViewIndex) const {
    if (DataCount() == 0 || _cellViewOffsetArray.empty()) return 0;
    if (cellViewIndex == 0) return PaddingTop();
    if (cellViewIndex >= Count(_cellViewOffsetArray)) return _cellViewOffsetArray.back();
    return At(_cellViewOffsetArray, cellViewIndex - 1) + Spacing();
}

int ScrollRectExtension::GetIndexFromScrollPosition(float scrollPosition) const {
    const std::vector<float>& offsets = _cellViewOffsetArray;
    if (offsets.empty()) return 0;
    // The last offset is left out of the search, so that a position beyond them all gives the last
    // index and not one past it: with 120, 230, 330, position 230 gives 1 and 999 gives 2.
    return static_cast<int>(std::lower_bound(offsets.begin(), offsets.end() - 1, scrollPosition) - offsets.begin());
}

ScrollRectExtension::Range ScrollRectExtension::CalculateCurrentActiveCellRange() const {
    return {GetIndexFromScrollPosition(_scrollPosition),
            GetIndexFromScrollPosition(_scrollPosition + ScrollRectSize())};
}

void ScrollRectExtension::RefreshActive() {
    _needToRefresh = false;
    const Range range = CalculateCurrentActiveCellRange();
    range == _activeRange ? OnChangeActiveCellPosition() : ResetVisibleCellViews(range);
}

void ScrollRectExtension::ResetVisibleCellViews(Range range) {
    RollspanContent& content = *_scrollContent;
    for (int i = 0; i < content.Count();) {
        const Ref<IScrollCellView> cell = content.GetContentElement(i);
        if (cell->ContentIndex < range.start || cell->ContentIndex > range.end) {
            ReturnCellView(cell);
        } else {
            ++i;
        }
    }
    // The kept cells are one unbroken run, so only its two sides need filling: going from 2-5 to
    // 4-7 keeps 4 and 5 and adds 6 and 7. With none kept, the second loop alone fills the range.
    const int firstKept = content.First() ? content.First()->ContentIndex : range.start;
    const int lastKept = content.Last() ? content.Last()->ContentIndex : range.start - 1;
    for (int i = firstKept - 1; i >= range.start; --i) AddCellView(i, 0);
    for (int i = lastKept + 1; i <= range.end; ++i) AddCellView(i, content.Count());

    _activeRange = range;
    AdjustPaddingSize(range);
    OnChangeActiveCellPosition();
}

void ScrollRectExtension::AddCellView(int cellIndex, int at) {
    const int count = DataCount();
    if (count == 0) return;
    const int dataIndex = cellIndex % count;
    const Ref<IScrollCellView> cell = Pool().RentCellView(_controller->GetCellTemplateFor(dataIndex));
    cell->RTransform().GetObject().SetLocalRotation(kIdentity);
    // Cells come from the pool at a scale of 0.
    cell->RTransform().GetObject().SetLocalScale(kOne);
    cell->ContentIndex = cellIndex;
    cell->DataIndex = dataIndex;
    cell->Active = true;

    // The controller is handed only the cell, so the indices have to be on it by now.
    _controller->SetData(*cell);
    _scrollContent->AddObjectWithoutRefreshing(cell, at);
    cell->OnChangedVisibility(true);
}

void ScrollRectExtension::ReturnCellView(Ref<IScrollCellView> cellView) {
    _scrollContent->RemoveObjectWithoutRefreshing(cellView);
    Pool().ReturnCellView(cellView);
    cellView->DataIndex = cellView->ContentIndex = -1;
    cellView->Active = false;
    // Comes last, so that the cell hears it with its indices already at -1.
    cellView->OnChangedVisibility(false);
}

void ScrollRectExtension::AdjustPaddingSize(Range range) {
    if (DataCount() == 0) return;
    // With the spacing added below, this is the leading edge of the first live entry: for entry 2
    // of the example, 330 - 100 + 10 = 240.
    const float front = At(_cellViewOffsetArray, range.start) - At(_cellViewSizeArray, range.start);
    _scrollContent->SetHiddenLengths(front + (range.start == 0 ? 0 : Spacing()),
                                     _cellViewOffsetArray.back() - At(_cellViewOffsetArray, range.end));
    _scrollContent->Refresh();
}

void ScrollRectExtension::OnChangeActiveCellPosition() const {
    if (ScrollRectSize() <= 0) return;
    for (const Ref<IScrollCellView>& cell : _scrollContent->ContentObjects()) {
        if (!CanJumpTo(cell->DataIndex)) continue;  // The data has shrunk, and the reload is yet to come.
        // Entry 2 of the example has its centre at 290; at scroll position 140 in a viewport of
        // 300 it is told 0.5.
        const float centre = GetScrollPositionFromIndex(cell->ContentIndex) + CellSize(cell->DataIndex) * 0.5f;
        cell->OnPositionChanged((centre - _scrollPosition) / ScrollRectSize());
    }
}

ICellViewPool& ScrollRectExtension::Pool() { return _pool ? *_pool : _pool.emplace(_scrollContent->GetObject()); }

}  // namespace game
