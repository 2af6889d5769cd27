#pragma once

#include <map>
#include <span>
#include <tuple>

#include "engine/math/rect.h"
#include "engine/ui/fonts.h"

namespace engine {

/// The glyphs that have been drawn, each at its size, on shelves in one square of coverage values.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;
    /// Texture coordinates at which coverage is full.
    static constexpr Vec2 kSolidPoint{1.0f / kSide, 1.0f / kSide};

    struct Cell {
        Rect pixels;   ///< From the pen. Empty for a glyph that shows nothing, or for which there was no room.
        Rect texture;  ///< Rows run downwards, so its height is negative.
    };

    struct Rows {
        int first = 0, end = 0;
    };

    GlyphAtlas() { Clear(); }

    /// The arguments are those of Fonts::Rasterize.
    Cell Find(Glyph glyph, float size, float outline, float shift);

    /// A glyph was left out since the last Clear.
    bool HasOverflowed() const { return _hasOverflowed; }
    void Clear();

    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    /// Those written since the last call.
    Rows TakeChangedRows();

private:
    struct Shelf {
        int top, height, used;
    };

    Cell Insert(const GlyphBitmap& bitmap);
    Shelf* ShelfFor(int width, int height);

    std::vector<std::uint8_t> _pixels;
    std::vector<Shelf> _shelves;
    std::map<std::tuple<char32_t, int, int, int, int>, Cell> _cells;
    Rows _changed;
    bool _hasOverflowed = false;
};

}  // namespace engine
