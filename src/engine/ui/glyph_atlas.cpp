/*
 * Packs glyph bitmaps into square pages, on shelves that fill from left to right, and hands out
 * where each one lies. Find rasterises a glyph whose key it does not know and places it through
 * Insert; when no page takes it, the overflow flag stays up until Clear empties the atlas. Cells
 * from before a Clear are void, so whoever clears has to find its glyphs again, as
 * UiDrawList::Fill does by repainting. Each page tracks the rows written since TakeChangedRows
 * last asked.
 */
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
/// A glyph may go on a shelf up to this much taller than itself, in parts of its own height.
constexpr int kShelfSlackPerEighth = 2;

// Sizes that round to the same sixteenth share a cell: 20 and 20.01 both give 320.
int Sixteenths(float pixels) { return RoundToInt(pixels * 16); }

}  // namespace

GlyphAtlas::Cell GlyphAtlas::Find(Glyph glyph, float size, float outline, float shift) {
    const std::tuple key(glyph.code, glyph.weight, Sixteenths(size), Sixteenths(outline), Sixteenths(shift));
    if (const auto known = _cells.find(key); known != _cells.end()) return known->second;
    const Cell cell = Insert(Fonts::Get().Rasterize(glyph, size, outline, shift));
    // One left out is tried again after the Clear that the overflow calls for.
    if (!_hasOverflowed || !cell.pixels.IsEmpty()) _cells[key] = cell;
    return cell;
}

void GlyphAtlas::Clear(bool allowMorePages) {
    if (allowMorePages && CanGrow()) ++_pageLimit;
    _pages.resize(1);
    Page& first = _pages.front();
    first.pixels.assign(std::size_t{kSide} * kSide, 0);
    for (int row = 0; row < kSolidSide; ++row) std::fill_n(&first.pixels[std::size_t(row) * kSide], kSolidSide, 255);
    // The first shelf starts beyond the solid block and a gutter, at 3.
    first.shelves = {{0, kShelfStep, kSolidSide + kGutter}};
    first.changed = {0, kSide};
    _cells.clear();
    _hasOverflowed = false;
}

// The empty range is left back to front, so that in InsertInto min and max take the next glyph's
// rows as they are.
GlyphAtlas::Rows GlyphAtlas::TakeChangedRows(int page) { return std::exchange(_pages[page].changed, {kSide, 0}); }

GlyphAtlas::Page& GlyphAtlas::AddPage() {
    Page& page = _pages.emplace_back();
    page.pixels.assign(std::size_t{kSide} * kSide, 0);
    page.changed = {0, kSide};
    return page;
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfFor(Page& page, int width, int height) {
    // A height of 19 becomes 24, and tallest 32, so it may share shelves of 24 and 32 but not of
    // 40.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const int tallest = height + std::max(kShelfStep, height * kShelfSlackPerEighth / 8);
    const auto hasRoom = [&](const Shelf& shelf) {
        return shelf.height >= height && shelf.height <= tallest && shelf.used + width <= kSide;
    };
    if (Shelf* shelf = FindFirst(page.shelves, hasRoom)) return shelf;
    const int top = page.shelves.empty() ? 0 : page.shelves.back().top + page.shelves.back().height;
    return top + height <= kSide && width <= kSide ? &page.shelves.emplace_back(Shelf{top, height, 0}) : nullptr;
}

GlyphAtlas::Cell GlyphAtlas::Insert(const GlyphBitmap& bitmap) {
    if (bitmap.pixels.empty()) return {};
    const int width = bitmap.width + 2 * kGutter, height = bitmap.height + 2 * kGutter;
    for (int page = 0; page < PageCount(); ++page) {
        if (Shelf* shelf = ShelfFor(_pages[page], width, height)) return InsertInto(page, *shelf, bitmap);
    }
    if (PageCount() < _pageLimit) {
        if (Shelf* shelf = ShelfFor(AddPage(), width, height)) return InsertInto(PageCount() - 1, *shelf, bitmap);
    }
    _hasOverflowed = true;
    return {};
}

GlyphAtlas::Cell GlyphAtlas::InsertInto(int pageIndex, Shelf& shelf, const GlyphBitmap& bitmap) {
    Page& page = _pages[pageIndex];
    const int width = bitmap.width + 2 * kGutter, height = bitmap.height + 2 * kGutter;
    const int left = std::exchange(shelf.used, shelf.used + width), top = shelf.top;
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(&bitmap.pixels[std::size_t(row) * bitmap.width], bitmap.width,
                    &page.pixels[std::size_t(top + kGutter + row) * kSide + left + kGutter]);
    }
    page.changed = {std::min(page.changed.first, top), std::max(page.changed.end, top + height)};

    // A bitmap 12 high with its top at 10 takes 14 rows with its gutters, from y -3 to 11.
    const Vec2 corner(bitmap.left - kGutter, bitmap.top + kGutter - height);
    // The texture corners swap top and bottom, as rows run down the page while y runs up.
    return {Rect::FromMinMax(corner, corner + Vec2(width, height)),
            Rect::FromMinMax(Vec2(left, top + height) / float{kSide}, Vec2(left + width, top) / float{kSide}),
            pageIndex};
}

}  // namespace engine
