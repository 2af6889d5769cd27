#pragma once

#include "engine/device/window.h"
#include "engine/render/painter.h"

namespace engine {

/// Draws frames with no display: `OffscreenPainter().Shoot().SavePng("frame.png")`.
/// It is slow to make, so keep one; it may outlive any number of engines. Its pictures have the finest detail, unless
/// Detail() is given a budget.
class OffscreenPainter {
public:
    OffscreenPainter() { _painter.Detail().SetBudget(0); }

    Picture Shoot() {
        _stats = _painter.Draw();
        return _painter.Capture();
    }

    /// Of the last shot.
    DrawStats Stats() const { return _stats; }
    ViewDetail& Detail() { return _painter.Detail(); }

private:
    Window _window{{.offscreen = true, .depth = false}};  // Pictures have depth of their own.
    Painter _painter{_window};
    DrawStats _stats;
};

}  // namespace engine
