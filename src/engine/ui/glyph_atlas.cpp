#include "engine/ui/glyph_atlas.h"

#include <utility>

#include "engine/core/list.h"

namespace engine {
namespace {

constexpr int kSolidSide = 2;
/// Empty pixels around each glyph, which smooth sampling reaches into.
constexpr int kGutter = 1;
/// Shelves come in multiples of this height, so that glyphs of about one size share them.
constexpr int kShelfStep = 8;

int Sixteenths(float pixels) { return RoundToInt(pixels * 16); }

}  // namespace

GlyphAtlas::Cell GlyphAtlas::Find(Glyph glyph, float size, float outline, float shift) {
    const std::tuple key(glyph.code, glyph.weight, Sixteenths(size), Sixteenths(outline), Sixteenths(shift));
    if (const auto known = _cells.find(key); known != _cells.end()) return known->second;
    return _cells[key] = Insert(Fonts::Get().Rasterize(glyph, size, outline, shift));
}

void GlyphAtlas::Clear() {
    _pixels.assign(std::size_t{kSide} * kSide, 0);
    for (int row = 0; row < kSolidSide; ++row) std::fill_n(&_pixels[std::size_t(row) * kSide], kSolidSide, 255);
    _shelves = {{0, kShelfStep, kSolidSide + kGutter}};
    _cells.clear();
    _changed = {0, kSide};
    _hasOverflowed = false;
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() { return std::exchange(_changed, {kSide, 0}); }

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto hasRoom = [&](const Shelf& shelf) { return shelf.height == height && shelf.used + width <= kSide; };
    if (Shelf* shelf = FindFirst(_shelves, hasRoom)) return shelf;
    const int top = _shelves.back().top + _shelves.back().height;
    return top + height <= kSide && width <= kSide ? &_shelves.emplace_back(Shelf{top, height, 0}) : nullptr;
}

GlyphAtlas::Cell GlyphAtlas::Insert(const GlyphBitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    const int width = bitmap.width + 2 * kGutter, height = bitmap.height + 2 * kGutter;
    Shelf* shelf = ShelfFor(width, height);
    _hasOverflowed |= !shelf;
    if (!shelf) return {};

    const int left = std::exchange(shelf->used, shelf->used + width), top = shelf->top;
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(&bitmap.pixels[std::size_t(row) * bitmap.width], bitmap.width,
                    &_pixels[(top + kGutter + row) * kSide + left + kGutter]);
    }
    _changed = {std::min(_changed.first, top), std::max(_changed.end, top + height)};

    const Vec2 corner(bitmap.left - kGutter, bitmap.top + kGutter - height);
    return {Rect::FromMinMax(corner, corner + Vec2(width, height)),
            Rect::FromMinMax(Vec2(left, top + height) / float{kSide}, Vec2(left + width, top) / float{kSide})};
}

}  // namespace engine
