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

/// An uncapped rate is paced to the display, whether or not the driver waits for it: more frames than it shows
/// would only keep the processor busy. A little faster than the display, whose rate is given in whole frames: where
/// the driver waits for it, the wait has passed by then, and pacing never makes a frame miss its turn.
Stopwatch::duration ShortestFrame(const Window& window, bool isIdle) {
    constexpr auto kSecond = Stopwatch::duration(std::chrono::seconds(1));
    const int wanted = Device::Get().TargetFrameRate();
    if (isIdle) return kSecond / kIdleRate;
    if (wanted != Device::kUncapped) return kSecond / wanted;
    return kSecond * 20 / (window.RefreshRate() * 21);
}

}  // namespace

void RunMainLoop(Engine& engine, Window& window) {
    Painter painter(window, Painter::Output::Window);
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
        std::this_thread::sleep_until(frameStart + ShortestFrame(window, engine.IsPaused() || !window.IsVisible()));
    }
}

}  // namespace app
