#pragma once

#include <vector>

#include "engine/core/list.h"
#include "game/views/common/scroll/scroll_cell_view.h"
#include "korvane/core/view.h"

namespace game {

/// The rectangle that holds a recycling list's live cells, in the order in which they are shown, and lays them out.
class RollspanContent : public KRView {
public:
    using Cell = Ref<IScrollCellView>;

    RectTransform& RTransform() const { return RectTransform::Of(GetObject()); }

    virtual float FrontPadding() const = 0;
    virtual float BackPadding() const = 0;
    float Spacing() const { return _spacing; }

    /// The lengths that stand in for the entries before the first live cell and after the last.
    float FrontSize() const { return _frontSize; }
    float BackSize() const { return _backSize; }
    void SetHiddenLengths(float front, float back);

    const std::vector<Cell>& ContentObjects() const { return _contentObjects; }
    int Count() const { return engine::Count(_contentObjects); }
    /// These three are empty where there is no such cell.
    Cell GetContentElement(int index) const {
        return HasIndex(_contentObjects, index) ? _contentObjects[index] : Cell();
    }
    Cell First() const { return GetContentElement(0); }
    Cell Last() const { return GetContentElement(Count() - 1); }

    /// A place past the end appends. A cell that is listed already stays where it is.
    void AddObjectWithoutRefreshing(Cell cellView, int at);
    void RemoveObjectWithoutRefreshing(Cell cellView) { RemoveFirst(_contentObjects, cellView); }
    void Add(Cell cellView, int at);
    void Remove(Cell cellView);
    /// `at` counts the places as they are before the move.
    void Move(Cell cellView, int at);

    /// Places the cells, and gives the rectangle the length of the whole list.
    void Refresh();

protected:
    /// `axis` is the one that the cells follow each other along.
    explicit RollspanContent(int axis) : _axis(axis) {}

    float _spacing = 0;
    KR_FIELDS(_spacing);

private:
    int _axis;
    float _frontSize = 0;
    float _backSize = 0;
    float _previousLength = -1;
    std::vector<Cell> _contentObjects;
};

class ScrollVerticalContent final : public RollspanContent {
public:
    ScrollVerticalContent() : RollspanContent(kAxisY) {}

    float FrontPadding() const override { return _topPadding; }
    float BackPadding() const override { return _bottomPadding; }

private:
    float _topPadding = 0;
    float _bottomPadding = 0;
    KR_DERIVED_FIELDS(RollspanContent, _topPadding, _bottomPadding);
};

class ScrollHorizontalContent final : public RollspanContent {
public:
    ScrollHorizontalContent() : RollspanContent(kAxisX) {}

    float FrontPadding() const override { return _leftPadding; }
    float BackPadding() const override { return _rightPadding; }

private:
    float _leftPadding = 0;
    float _rightPadding = 0;
    KR_DERIVED_FIELDS(RollspanContent, _leftPadding, _rightPadding);
};

}  // namespace game
