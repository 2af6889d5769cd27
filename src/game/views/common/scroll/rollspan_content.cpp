/*
 * Keeps the list of live cells in order and turns it into positions along one axis. The edits
 * without refreshing, `Move` among them, place nothing until `Refresh` walks the list from the
 * front hidden length on and sizes the rectangle.
 */
#include "game/views/common/scroll/rollspan_content.h"

namespace game {

void RollspanContent::SetHiddenLengths(float front, float back) {
    _frontSize = front;
    _backSize = back;
}

void RollspanContent::AddObjectWithoutRefreshing(Cell cellView, int at) {
    if (Contains(_contentObjects, cellView)) return;
    _contentObjects.insert(_contentObjects.begin() + Clamp(at, 0, Count()), cellView);
}

void RollspanContent::Add(Cell cellView, int at) {
    AddObjectWithoutRefreshing(cellView, at);
    Refresh();
}

void RollspanContent::Remove(Cell cellView) {
    RemoveObjectWithoutRefreshing(cellView);
    Refresh();
}

void RollspanContent::Move(Cell cellView, int at) {
    const int from = IndexOf(_contentObjects, cellView);
    if (from < 0) return;
    RemoveObjectWithoutRefreshing(cellView);
    // Taking the cell out moves those behind it up by one: in A B C D, moving A to 2 inserts at 1
    // and gives B A C D.
    AddObjectWithoutRefreshing(cellView, from < at ? at - 1 : at);
}

void RollspanContent::Refresh() {
    float length = _frontSize;
    for (const Cell& cell : _contentObjects) {
        RectTransform& rect = cell->RTransform();
        Vec2 position = rect.AnchoredPosition();
        position[_axis] = _axis == kAxisY ? -length : length;
        rect.SetAnchoredPosition(position);
        length += rect.Size()[_axis] + _spacing;
    }
    length += BackPadding() + _backSize;
    if (_backSize == 0) length -= _spacing;  // No entry follows the last cell.

    // The length is stored and compared in one step, and an unchanged one is not written again.
    if (std::exchange(_previousLength, length) == length) return;
    _axis == kAxisY ? RTransform().SetHeight(length) : RTransform().SetWidth(length);
}

}  // namespace game
