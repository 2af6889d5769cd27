/*
 * Sizes and places the children of a group, one axis at a time. CollectItems makes a temporary
 * list of those that take part, Measure fills in the length each asks for, and Distribute turns
 * these into final lengths and distances from the top left; a grid skips both and uses equal
 * cells. Widths must be settled before heights, because content may need more height when it is
 * narrower. ContentWidth and ContentHeight run the same steps without touching the children, and
 * Arrange writes the result to them.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/list.h"

namespace engine {

struct LayoutGroup::Item {
    RectTransform* rect;
    const ILayoutContent* content;
    float grow;
    Vec2 size;
    Vec2 start;  ///< From the top left of the padded rectangle.

    bool FitsItself(int axis) const { return content && content->Fits(axis); }
    // Content that fits itself on this axis keeps its own length, even if its rectangle stretches.
    bool IsSizedByGroup(int axis) const { return rect->Stretches(axis) && !FitsItself(axis); }

    /// The height depends on the width, which must be settled first.
    float WantedLength(int axis) const {
        if (!rect->Stretches(axis) && !FitsItself(axis)) return rect->Size()[axis];
        return !content ? 0 : axis == kAxisX ? content->ContentWidth() : content->ContentHeight(size.x);
    }
};

void LayoutGroup::SetSpacing(float spacing) {
    _spacing[MainAxis()] = spacing;
    GetRect().MarkLayoutDirty();
}

LayoutGroup::Items LayoutGroup::CollectItems() const {
    Items items;
    for (int i = 0; i < GetObject().ChildCount(); ++i) {
        SceneObject& child = GetObject().Child(i);
        const Ref<LayoutItem> wishes = child.GetComponent<LayoutItem>();
        if (!child.IsActive() || (wishes && wishes->IsIgnored())) continue;
        RectTransform& rect = RectTransform::Of(child);
        const ILayoutContent* content = rect.Content();
        // Without a LayoutItem, content keeps the length it needs and anything else takes one
        // share of the spare room.
        items.push_back({&rect, content, wishes ? wishes->Grow() : content ? 0.0f : 1.0f});
    }
    return items;
}

float LayoutGroup::Span(int axis, int count, float lengths) const {
    return lengths + _spacing[axis] * static_cast<float>(std::max(count - 1, 0));
}

float LayoutGroup::Measure(Items& items, int axis) const {
    float sum = 0, longest = 0;
    for (Item& item : items) {
        item.size[axis] = item.WantedLength(axis);
        sum += item.size[axis];
        longest = std::max(longest, item.size[axis]);
    }
    return axis == MainAxis() ? Span(axis, Count(items), sum) : longest;
}

void LayoutGroup::Distribute(Items& items, int axis, float room) const {
    // Both ways of distributing start from the measured lengths and change only some of them.
    Measure(items, axis);
    axis == MainAxis() ? DistributeAlong(items, axis, room) : DistributeAcross(items, axis, room);
}

void LayoutGroup::DistributeAcross(Items& items, int axis, float room) const {
    for (Item& item : items) {
        if (item.IsSizedByGroup(axis)) item.size[axis] = room;
        item.start[axis] = (room - item.size[axis]) * Lead()[axis];
    }
}

void LayoutGroup::DistributeAlong(Items& items, int axis, float room) const {
    // Those that grow start from nothing, so that equal shares give equal lengths.
    const auto grows = [&](const Item& item) { return item.IsSizedByGroup(axis) && item.grow > 0; };
    // Only widths are squeezed; a column that is too short overflows instead.
    const auto yields = [&](const Item& item) { return item.IsSizedByGroup(axis) && !grows(item) && axis == kAxisX; };
    // Spacing and the items that do not grow come off first. In a room of 310 with spacing 10, a
    // fixed 80 and two items that grow by 1 and 2, 210 is spare, and they get 70 and 140.
    float spare = room - Span(axis, Count(items), 0), shares = 0, yielding = 0;
    for (const Item& item : items) {
        shares += grows(item) ? item.grow : 0;
        spare -= grows(item) ? 0 : item.size[axis];
        yielding += yields(item) ? item.size[axis] : 0;
    }

    // Takes back the shortage in proportion to length, at most all of it. Widths of 150 and 50
    // with spacing 10 in a room of 170 lack 40, so each is multiplied by 0.8, giving 120 and 40.
    const float squeeze = Clamp(-spare, 0.0f, yielding);
    // Items that grow use up the spare room, so nothing is left to align.
    float next = shares > 0 ? 0 : (spare + squeeze) * Lead()[axis];
    for (Item& item : items) {
        if (grows(item)) item.size[axis] = std::max(spare, 0.0f) * item.grow / shares;
        if (yields(item) && squeeze > 0) item.size[axis] *= 1 - squeeze / yielding;
        item.start[axis] = next;
        next += item.size[axis] + _spacing[axis];
    }
}

int LayoutGroup::ColumnsFor(float room, int count) const {
    constexpr float kSlack = 0.001f;  // Against rounding, for a room that is exactly wide enough.
    if (_columns > 0) return _columns;
    // The last column needs no spacing after it, hence the extra spacing in the room: cells of 100
    // with spacing 10 fit three times into 320.
    const int fitting = FloorToInt((room + _spacing.x + kSlack) / (_cellSize.x + _spacing.x));
    // At least 1, even without children, since the callers divide by the number of columns.
    return std::max(std::min(fitting, count), 1);
}

Vec2 LayoutGroup::GridSize(int columns, int count) const {
    // Rounds up, so 7 cells in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 cells = Vec2(columns, rows) * _cellSize;
    return {Span(kAxisX, columns, cells.x), Span(kAxisY, rows, cells.y)};
}

void LayoutGroup::DistributeGrid(Items& items, Vec2 room) const {
    const int columns = ColumnsFor(room.x, Count(items));
    const Vec2 origin = (room - GridSize(columns, Count(items))) * Lead();
    for (int i = 0; i < Count(items); ++i) {
        items[i].size = _cellSize;
        items[i].start = origin + Vec2(i % columns, i / columns) * (_cellSize + _spacing);
    }
}

float LayoutGroup::ContentWidth() const {
    Items items = CollectItems();
    if (_direction != LayoutDirection::Grid) return _padding.Total().x + Measure(items, kAxisX);
    return _padding.Total().x + GridSize(ColumnsFor(kInfinity, Count(items)), Count(items)).x;
}

float LayoutGroup::ContentHeight(float width) const {
    Items items = CollectItems();
    const float room = width - _padding.Total().x;
    if (_direction == LayoutDirection::Grid) {
        return _padding.Total().y + GridSize(ColumnsFor(room, Count(items)), Count(items)).y;
    }
    // Settles the widths just as Arrange will, so that the heights are measured for the widths the
    // children really get.
    Distribute(items, kAxisX, room);
    return _padding.Total().y + Measure(items, kAxisY);
}

void LayoutGroup::Arrange() {
    Items items = CollectItems();
    const Rect room = _padding.Inside(GetRect().LocalRect());
    if (_direction == LayoutDirection::Grid) {
        DistributeGrid(items, room.Size());
    } else {
        Distribute(items, kAxisX, room.width);
        Distribute(items, kAxisY, room.height);
    }
    for (const Item& item : items) {
        item.rect->SetSize(item.size);
        // Distances run down from the top while y runs up, so this is the lower left corner: with
        // the top at 100, a start of 10 and a height of 30 give 60.
        const Vec2 corner(room.x + item.start.x, room.Max().y - item.start.y - item.size.y);
        SceneObject& child = item.rect->GetObject();
        // An object's position is that of its pivot, so the corner is moved by the pivot's share
        // of the size; depth is kept.
        child.SetLocalPosition({corner + item.size * item.rect->Pivot(), child.LocalPosition().z});
    }
}

}  // namespace engine
