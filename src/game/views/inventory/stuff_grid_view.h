#pragma once

#include <vector>

#include "engine/core/task.h"
#include "engine/core/wait.h"
#include "game/views/common/scroll/scroll_rect_extension.h"
#include "game/views/common/scroll/scroll_view_controller.h"
#include "game/views/inventory/stuff_cells.h"

namespace game {

/// The set-up that the gear screens' grids share. The list is filled a frame after its screen shows, once the screen
/// is laid out to its width, and filled again from the top whenever what it follows changes, until its screen
/// closes; the screen says when that is (`Empty`), as one empties its grid as it starts to close and another once it
/// has closed.
class StuffGridView : public ScrollViewControllerBase {
protected:
    /// Within `showing`, hears what changes the data.
    virtual void Follow(Scope& showing) = 0;
    /// Reads the data afresh, to be shown from the top.
    virtual void ReadData() = 0;
    virtual void ClearData() = 0;

    /// Hears no more and shows nothing.
    void Empty() {
        _showing.End();
        ClearData();
        _scrollRectExtension->ReloadData(0);
    }

    void UpdateView() {
        ReadData();
        _scrollRectExtension->Initialize();
        _scrollRectExtension->ReloadData(0);
    }

    const RectTransform& Content() const { return _scrollRectExtension->ScrollContent().RTransform(); }

    /// The cells of that kind that the lines on show hold, line after line.
    template <class Cell>
    std::vector<Ref<Cell>> CellsOnShow() const {
        std::vector<Ref<Cell>> cells;
        for (const auto& line : _scrollRectExtension->ScrollContent().ContentObjects()) {
            const auto stuffLine = line.As<StuffLineContentControllerView>();
            if (!stuffLine) continue;
            for (const auto& cell : stuffLine->Stuffs) {
                if (auto typed = cell.As<Cell>()) cells.push_back(typed);
            }
        }
        return cells;
    }

    Ref<ScrollRectExtension> _scrollRectExtension;
    KR_DERIVED_FIELDS(ScrollViewControllerBase, Required(_scrollRectExtension));

private:
    void PostInit() override {
        ScrollViewControllerBase::PostInit();
        _scrollRectExtension->Initialize();
    }

    void ShowScreenCallback() override {
        _showing.End();  // A second show holds one subscription, and a close meanwhile ends the wait.
        FollowFromNextFrame(_showing);
    }

    Task<> FollowFromNextFrame(Scope&) {
        co_await NextFrame();
        Follow(_showing);
        UpdateView();
    }

    Scope _showing;  ///< From one frame after a show until the close.
};

}  // namespace game
