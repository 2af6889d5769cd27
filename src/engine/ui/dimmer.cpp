#include "engine/ui/dimmer.h"

#include "engine/device/screen.h"
#include "engine/ui/brush.h"

namespace engine {

void Dimmer::Paint(const Brush& brush) const {
    if (!_painted) return;
    Brush holed = brush;
    if (HasHole()) {
        // All of the soft edge lies outside the hole.
        const float spill = _smoothness * std::min(Screen::Size().x, Screen::Size().y);
        const Rect hole = brush.OnScreen(_hole->GetObject(), _hole->LocalRect());
        const float radius = _radius * brush.PixelsPerUnit() + spill / 2;
        if (!hole.IsEmpty()) holed.ClipTo({hole.Grown(spill / 2), radius, spill, true});
    }
    holed.DrawBox({GetRect().LocalRect()}, {GetColor(), GetColor()});
}

}  // namespace engine
