/*
 * Paints the sprite, or a plain box without one, through a tinted copy of the brush, so the
 * caller's brush keeps its own state.
 */
#include "engine/ui/image.h"

#include "engine/ui/brush.h"

namespace engine {

void Image::Paint(const Brush& brush) const {
    Brush tinted = brush;
    tinted.Tint(GetColor());
    if (!tinted.LeavesMarks() || _fillAmount <= 0) return;
    if (_sprite) {
        _sprite.Paint(tinted, GetRect().LocalRect(), {_fill, _fillAmount});
    } else {
        tinted.FillOnly({_fill, _fillAmount}, GetRect().LocalRect());
        tinted.DrawBox({GetRect().LocalRect()}, {});
    }
}

}  // namespace engine
