/*
 * Hands out list cells and takes them back, using an idle copy of the same template before it
 * makes a new one. The template's object id is the key, and each cell carries it so that its
 * return finds the right stack.
 */
#include "game/views/common/scroll/cell_view_pool.h"

#include "engine/core/list.h"
#include "korvane/core/instantiate.h"

namespace game {
namespace {

void Stow(SceneObject& cell) {
    cell.SetLocalPosition(kZero);
    cell.SetLocalRotation(kIdentity);
    cell.SetLocalScale(kZero);
}

}  // namespace

Ref<IScrollCellView> CellViewPool::RentCellView(Ref<IScrollCellView> cellTemplate) {
    const int templateId = cellTemplate->RTransform().GetObject().Id();
    if (auto& idle = _pool[templateId]; !idle.empty()) {
        const Ref<IScrollCellView> cell = idle.back();
        idle.pop_back();
        return cell;
    }
    const Ref<Component> copy = KRInstantiate(cellTemplate.As<Component>(), _root);
    const auto cell = copy.As<IScrollCellView>();
    cell->TemplateId = templateId;
    Stow(copy->GetObject());
    copy->GetObject().SetActive(true);
    return cell;
}

void CellViewPool::ReturnCellView(Ref<IScrollCellView> cell) {
    Stow(cell->RTransform().GetObject());
    // A cell returned twice is stored once; otherwise two later rentals would share it.
    if (auto& idle = _pool[cell->TemplateId]; !Contains(idle, cell)) idle.push_back(cell);
}

}  // namespace game
