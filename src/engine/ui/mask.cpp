/*
 * Gives the brush its clip in screen pixels, with radius and softness scaled to match; an inactive
 * shape gives an empty box.
 */
#include "engine/ui/mask.h"

#include "engine/ui/brush.h"

namespace engine {

void Mask::Style(Brush& brush) const {
    const float pixels = brush.PixelsPerUnit();
    const Rect box = HasArea() ? brush.OnScreen(Shape().GetObject(), Shape().LocalRect()) : Rect();
    brush.ClipTo({box, _radius * pixels, _softness * pixels, _inverted});
}

}  // namespace engine
