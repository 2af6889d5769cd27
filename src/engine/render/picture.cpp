/*
 * Reads single pixels of a drawn frame as colours from 0 to 1 and writes the whole frame as a PNG.
 */
#include "engine/render/picture.h"

#include <stb/stb_image_write.h>

#include <fstream>

#include "engine/core/list.h"

namespace engine {

Color Picture::ColorAt(int x, int y) const {
    const auto [r, g, b, a] = At(_pixels, y * _width + x);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void Picture::SavePng(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    // PNG wants the top row first, so writing starts at the last row and steps backwards: for 4x3
    // pixels, from pixel 8 by -16 bytes.
    const Pixel* topRow = &At(_pixels, (_height - 1) * _width);
    const int rowStep = -_width * static_cast<int>(sizeof(Pixel));
    const bool encoded = stbi_write_png_to_func(write, &out, _width, _height, sizeof(Pixel), topRow, rowStep);
    if (!encoded || !out.flush()) Fail("Cannot write {}", file.string());
}

}  // namespace engine
