/*
 * Paints the cover through an inverted clip that leaves the hole out, then the held rectangles
 * over it with a brush that has no such clip.
 */
#include "engine/ui/dimmer.h"

#include "engine/device/screen.h"
#include "engine/ui/brush.h"

namespace engine {

void Dimmer::Paint(const Brush& brush) const {
    if (!_painted) return PaintHeld(brush);
    Brush holed = brush;
    if (HasHole()) {
        // All of the soft edge lies outside the hole.
        const float spill = _smoothness * std::min(Screen::Size().x, Screen::Size().y);
        const Rect hole = brush.OnScreen(_hole->GetObject(), _hole->LocalRect());
        const float radius = _radius * brush.PixelsPerUnit() + spill / 2;
        // At a smoothness of 0.05 on a 1080 by 1920 screen the spill is 54 pixels, so the clip is
        // grown by 27 on each side.
        if (!hole.IsEmpty()) holed.ClipTo({hole.Grown(spill / 2), radius, spill, true});
    }
    holed.DrawBox({GetRect().LocalRect()}, {GetColor(), GetColor()});
    PaintHeld(brush);
}

void Dimmer::PaintHeld(const Brush& brush) const {
    for (const Ref<RectTransform>& held : _held) {
        if (!held || !held->GetObject().IsActiveInHierarchy()) continue;
        Brush over = brush;
        over.MoveTo(held->GetObject());
        over.DrawBox({held->LocalRect(), _radius}, {_heldColor, _heldColor});
    }
}

}  // namespace engine
