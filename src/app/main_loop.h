#pragma once

namespace engine {
class Engine;
class Window;
}  // namespace engine

namespace app {

/// Runs and shows frames in real time until the window is closed. While the engine is paused, none run.
void RunMainLoop(engine::Engine& engine, engine::Window& window);

}  // namespace app
