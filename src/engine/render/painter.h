#pragma once

#include <memory>

#include "engine/render/draw_stats.h"
#include "engine/render/picture.h"

namespace engine {

class Window;

/// Turns the stage and the interface into pixels, at the Screen's size. Nothing that it does changes the game.
class Painter {
public:
    /// The window gives it the context, and must outlive it.
    explicit Painter(Window& window);
    ~Painter();

    /// Draws the running engine as its last frame left it.
    DrawStats Draw();

    // What was drawn last

    void Show();
    Picture Capture() const;

private:
    class Passes;

    Window& _window;
    std::unique_ptr<Passes> _passes;
};

}  // namespace engine
