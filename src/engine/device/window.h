#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace engine {

struct WindowSettings {
    std::string title;
    glm::ivec2 size{540, 960};  ///< Shrunk, in proportion, to fit the desktop.
    bool fullscreen = false;
    bool offscreen = false;  ///< Only a context to draw with, which needs no display.
    /// The window's picture has depth, so that the world can be drawn straight into it. Where the driver offers
    /// none, frames are drawn into a texture and copied, as for pictures.
    bool depth = true;
};

/// Reads "540x960". Throws for anything else, for a size that no window can have, and for one narrower or lower
/// than `smallest`.
glm::ivec2 ParseWindowSize(std::string_view text, glm::ivec2 smallest = {1, 1});

/// The program's one window and its OpenGL ES 3 context.
class Window {
public:
    /// Throws, with one line that a player can act on, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowSettings& settings);
    ~Window();

    /// Passes what has happened on to the running engine: its Screen, its InputDevice and its pause.
    /// False once the player has closed the window.
    bool PumpEvents();

    /// False while it is minimised, when there is no point in drawing.
    bool IsVisible() const;
    /// Shows what has been drawn; with the display's vertical sync where the driver offers it.
    void Present();
    /// Says on the terminal when the window is smaller than was asked, to fit the display.
    void SayIfShrunk() const;
    /// Shows a message that keeps the game from going on, in a box over the window, and waits for the player to close
    /// it.
    void ShowFailure(const std::string& title, const std::string& message) const;
    /// Frames a second of the display that the window is on; 60 where the display does not say.
    int RefreshRate() const;

private:
    class Native;

    std::unique_ptr<Native> _native;
};

}  // namespace engine
