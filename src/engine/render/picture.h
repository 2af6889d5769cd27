#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/math/color.h"

namespace engine {

/// The pixels of a drawn frame, from the bottom left as on the screen.
class Picture {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    Picture(int width, int height)
        : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::span<Pixel> Pixels() { return _pixels; }
    Color ColorAt(int x, int y) const;

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

}  // namespace engine
