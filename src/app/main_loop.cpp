#include "app/main_loop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/device/device.h"
#include "engine/device/window.h"
#include "engine/engine.h"
#include "engine/render/painter.h"

namespace app {
namespace {

using namespace engine;
using Stopwatch = std::chrono::steady_clock;

// Frames a second
constexpr int kIdleRate = 10;
constexpr int kHighestRate = 240;  // For a driver that does not wait for the display.

Stopwatch::duration ShortestFrame(bool isIdle) {
    const int wanted = Device::Get().TargetFrameRate();
    const int rate = isIdle ? kIdleRate : wanted == Device::kUncapped ? kHighestRate : wanted;
    return Stopwatch::duration(std::chrono::seconds(1)) / rate;
}

}  // namespace

void RunMainLoop(Engine& engine, Window& window) {
    Painter painter(window);
    auto frameStart = Stopwatch::now();
    while (window.PumpEvents()) {
        const auto lastStart = std::exchange(frameStart, Stopwatch::now());
        if (!engine.IsPaused()) engine.RunFrame(std::chrono::duration<float>(frameStart - lastStart).count());
        if (window.IsVisible()) {
            Guarded("Drawing", [&] {
                painter.Draw();
                painter.Show();
            });
        }
        std::this_thread::sleep_until(frameStart + ShortestFrame(engine.IsPaused() || !window.IsVisible()));
    }
}

}  // namespace app
