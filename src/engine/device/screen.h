#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/module.h"
#include "engine/math/rect.h"

namespace engine {

/// The surface that the game is shown on, in pixels from its bottom left corner. A window keeps it up to date.
class Screen : public Module<Screen> {
public:
    static int Width() { return Get()._width; }
    static int Height() { return Get()._height; }
    static Vec2 Size() { return {Width(), Height()}; }
    static Rect Area() { return Rect::FromMinMax({}, Size()); }
    /// The part that no notch or system bar covers.
    static Rect SafeArea() { return Get()._safeArea.value_or(Area()); }
    /// Pixels per inch.
    static float Density() { return Get()._density; }

    /// Never less than one pixel, however small the window.
    static void SetSize(int width, int height) {
        Get()._width = std::max(width, 1);
        Get()._height = std::max(height, 1);
    }
    /// Without one, the whole screen is safe.
    static void SetSafeArea(std::optional<Rect> area) { Get()._safeArea = area; }
    static void SetDensity(float pixelsPerInch) { Get()._density = pixelsPerInch; }

private:
    int _width = 540;
    int _height = 960;
    float _density = 200;
    std::optional<Rect> _safeArea;
};

}  // namespace engine
