/*
 * Draws a texture, a tiled sprite or both, tinted with the image's color.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/brush.h"

namespace engine {

void RawImage::Paint(const Brush& brush) const {
    Brush tinted = brush;
    tinted.Tint(GetColor());
    if (_texture) tinted.DrawPicture({_texture.Get()}, GetRect().LocalRect(), _textureRect);
    if (_pattern) PaintPattern(tinted);
}

void RawImage::PaintPattern(Brush brush) const {
    constexpr float kSmallestTile = 8;
    const Rect rect = GetRect().LocalRect();
    // The lower bound keeps both loops moving forward even with a tile size of 0.
    const Vec2 tile = glm::max(_tileSize, kSmallestTile);
    // An origin of 0.25 with tiles of 96 starts 24 units before the edge, so no gap shows.
    const Vec2 first = rect.Min() - glm::fract(_textureRect.Min()) * tile;
    brush.ClipTo({brush.OnScreen(GetObject(), rect)});
    for (float y = first.y; y < rect.Max().y; y += tile.y) {
        for (float x = first.x; x < rect.Max().x; x += tile.x) _pattern.Paint(brush, {x, y, tile.x, tile.y});
    }
}

}  // namespace engine
