#pragma once

#include <chrono>
#include <ctime>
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
    /// A software rasteriser spreads a frame over every core, so that a frame on time can still keep them all busy.
    /// The world gives up its smooth edges, too, when drawing takes more processor time than this many cores have in
    /// the budget.
    static constexpr float kDrawingCores = 1.5f;
    /// Where the frames go: shown in the window, or read as pictures.
    enum class Output { Window, Pictures };

    /// The window gives it the context, and must outlive it.
    explicit Painter(Window& window, Output output = Output::Pictures);
    ~Painter();

    /// Draws the running engine as its last frame left it.
    DrawStats Draw();

    // What was drawn last

    void Show();
    /// Reads the frame back; from the window too, until it has been shown.
    Picture Capture();

    ViewDetail& Detail() { return _detail; }

private:
    class Passes;
    using Clock = std::chrono::steady_clock;
    struct Start {
        Clock::time_point wall;
        std::clock_t processor;  ///< Of all the process's threads, the driver's among them.
    };

    /// Once the frame has been shown or read.
    void NoteFinished();

    Window& _window;
    std::unique_ptr<Passes> _passes;
    ViewDetail _detail;
    std::optional<Start> _drawStart;
};

}  // namespace engine
