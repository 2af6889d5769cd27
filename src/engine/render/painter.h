#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/render/draw_stats.h"
#include "engine/render/picture.h"
#include "engine/render/view_detail.h"

namespace engine {

class Window;

/// Turns the stage and the interface into pixels, at the Screen's size. Nothing that it does changes the game.
/// The world under the interface may be drawn with less detail when frames take longer than the budget.
class Painter {
public:
    static constexpr float kFrameBudget = 1.0f / 60;  // seconds of drawing, at first
    /// The window gives it the context, and must outlive it.
    explicit Painter(Window& window);
    ~Painter();

    /// Draws the running engine as its last frame left it.
    DrawStats Draw();

    // What was drawn last

    void Show();
    Picture Capture();

    ViewDetail& Detail() { return _detail; }

private:
    class Passes;
    using Clock = std::chrono::steady_clock;

    /// Once the frame has been shown or read.
    void NoteFinished();

    Window& _window;
    std::unique_ptr<Passes> _passes;
    ViewDetail _detail;
    std::optional<Clock::time_point> _drawStart;
};

}  // namespace engine
