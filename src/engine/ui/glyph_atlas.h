#pragma once

#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "engine/math/rect.h"
#include "engine/ui/fonts.h"

namespace engine {

/// The glyphs that have been drawn, each at its size, on shelves in pages: squares of coverage values. A frame's
/// glyphs always find room: when the pages are full the atlas is started anew with what the frame shows, and only
/// when that does not fit either may it hold more pages.
class GlyphAtlas {
public:
    static constexpr int kSide = 2048;
    /// The most pages, for a frame of very large text at a large size; a page is kSide squared bytes.
    static constexpr int kMostPages = 8;
    /// Texture coordinates, on the first page, at which coverage is full.
    static constexpr Vec2 kSolidPoint{1.0f / kSide, 1.0f / kSide};

    struct Cell {
        Rect pixels;   ///< From the pen. Empty for a glyph that shows nothing, or for which there was no room.
        Rect texture;  ///< Rows run downwards, so its height is negative.
        int page = 0;
    };

    struct Rows {
        int first = 0, end = 0;
    };

    GlyphAtlas() { Clear(); }

    /// The arguments are those of Fonts::Rasterize.
    Cell Find(Glyph glyph, float size, float outline, float shift);

    /// A glyph was left out since the last Clear.
    bool HasOverflowed() const { return _hasOverflowed; }
    /// Forgets every glyph. With `allowMorePages`, the next frame may use one page more than before.
    void Clear(bool allowMorePages = false);
    /// Whether a Clear with more pages could make room.
    bool CanGrow() const { return _pageLimit < kMostPages; }

    int PageCount() const { return static_cast<int>(_pages.size()); }
    std::span<const std::uint8_t> Pixels(int page) const { return _pages[page].pixels; }
    /// Those written since the last call.
    Rows TakeChangedRows(int page);

private:
    struct Shelf {
        int top, height, used;
    };

    struct Page {
        std::vector<std::uint8_t> pixels;
        std::vector<Shelf> shelves;
        Rows changed;
    };

    Cell Insert(const GlyphBitmap& bitmap);
    Cell InsertInto(int page, Shelf& shelf, const GlyphBitmap& bitmap);
    Shelf* ShelfFor(Page& page, int width, int height);
    Page& AddPage();

    std::vector<Page> _pages;
    std::map<std::tuple<char32_t, int, int, int, int>, Cell> _cells;
    int _pageLimit = 1;
    bool _hasOverflowed = false;
};

}  // namespace engine
