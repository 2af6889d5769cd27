#pragma once

#include <vector>

#include "engine/core/ordered_map.h"
#include "game/views/common/scroll/scroll_cell_view.h"

namespace game {

class ICellViewPool {
public:
    virtual ~ICellViewPool() = default;

    virtual Ref<IScrollCellView> RentCellView(Ref<IScrollCellView> cellTemplate) = 0;
    virtual void ReturnCellView(Ref<IScrollCellView> cell) = 0;
};

/// Keeps a stack of idle cells for each template. They stay active children of the root, hidden by a scale of 0.
class CellViewPool final : public ICellViewPool {
public:
    explicit CellViewPool(SceneObject& root) : _root(root) {}

    Ref<IScrollCellView> RentCellView(Ref<IScrollCellView> cellTemplate) override;
    void ReturnCellView(Ref<IScrollCellView> cell) override;

private:
    OrderedMap<int, std::vector<Ref<IScrollCellView>>> _pool;
    Ref<SceneObject> _root;
};

}  // namespace game
