#pragma once

#include <vector>

#include "engine/ui/element.h"
#include "engine/ui/placement.h"

namespace engine {

KR_ENUM(LayoutDirection, Horizontal, Vertical, Grid);

/// Puts its active children in a row, a column or a grid, from the top left.
///
/// A child keeps a length that it was given. Where it stretches instead, it fills the group across the direction;
/// along it, a text or a group takes what it needs (less in a row that is too narrow), and anything else shares the
/// room that is left.
class LayoutGroup final : public Element, public ILayoutContent {
public:
    const Insets& Padding() const { return _padding; }

    /// Along the direction; for a grid, between its columns.
    float Spacing() const { return _spacing[MainAxis()]; }
    void SetSpacing(float spacing);

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    Fit GetFit() const override { return _fit; }

private:
    struct Item;
    using Items = std::vector<Item>;

    void OnEnable() override { GetRect().MarkLayoutDirty(); }
    void Arrange() override;

    int MainAxis() const { return _direction == LayoutDirection::Vertical ? kAxisY : kAxisX; }
    Items CollectItems() const;
    /// Gives each item the length that it asks for, and returns what they need together.
    float Measure(Items& items, int axis) const;
    /// Shares out the room, and gives each item its distance from the left or the top.
    void Distribute(Items& items, int axis, float room) const;
    void DistributeAcross(Items& items, int axis, float room) const;
    void DistributeAlong(Items& items, int axis, float room) const;
    int ColumnsFor(float room, int count) const;
    float Span(int axis, int count, float lengths) const;
    Vec2 GridSize(int columns, int count) const;
    void DistributeGrid(Items& items, Vec2 room) const;
    /// The share of the spare room that comes before the children.
    Vec2 Lead() const { return {_align.fraction.x, 1 - _align.fraction.y}; }

    LayoutDirection _direction = LayoutDirection::Vertical;
    Insets _padding;
    Vec2 _spacing;
    Align _align;
    Fit _fit = Fit::None;
    Vec2 _cellSize{100, 100};  ///< Of a grid.
    int _columns = 0;          ///< Of a grid; 0 is as many as fit.
    KR_FIELDS(_direction, _padding, _spacing, _align, _fit, _cellSize, _columns);
};

/// Tells the parent's layout group how to treat its object.
class LayoutItem final : public Element {
public:
    float Grow() const { return _grow; }
    bool IsIgnored() const { return _ignore; }

private:
    float _grow = 1;       ///< Its share of the room that is left, if it stretches along the direction.
    bool _ignore = false;  ///< It stays where its anchors put it.
    KR_FIELDS(_grow, _ignore);
};

}  // namespace engine
