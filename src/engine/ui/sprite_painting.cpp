#include "engine/ui/brush.h"
#include "engine/ui/model_picture.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

/// Icons are designed on a grid of so many steps, and their borders and shadows are measured in them.
constexpr float kIconGrid = 24;
constexpr int kHeaviestWeight = 900;
/// The height of a character's capitals, as a share of its rectangle.
constexpr float kCharacterHeight = 0.8f;

Gradient GradientOf(const SpriteLayer& layer) { return {layer.color, layer.bottomColor.value_or(layer.color)}; }

Gradient Flat(Color color) { return {color, color}; }

Rect Centered(Vec2 size) { return Rect::FromMinMax(-size / 2.0f, size / 2.0f); }

Rect SquareIn(const Rect& rect) { return Centered(Vec2(std::min(rect.width, rect.height))); }

/// What a straight fill leaves of a centred box. It keeps its round end, which a cut would take off, and when it is
/// shorter than its corners it gets narrower too, so that it stays within the outline of the whole.
Rect Shortened(const RoundedBox& box, Fill fill) {
    const int along = fill.Heading().x != 0 ? 0 : 1;
    Vec2 size = box.rect.Size();
    size[along] *= fill.amount;
    size[1 - along] -= std::max(2 * box.Radius() - size[along], 0.0f);
    return Centered(size).Moved(fill.Heading() * (size - box.rect.Size()) / 2.0f);
}

void PaintGlyph(const Brush& brush, const SpriteLayer& layer, const Rect& rect) {
    const bool isIcon = !layer.icon.empty();
    const Glyph glyph{layer.glyph, isIcon ? Glyph::kIconFont : kHeaviestWeight};
    const float size = isIcon ? SquareIn(rect).width : rect.height * kCharacterHeight / Fonts::kCapHeight;
    const Vec2 pen = -Vec2(Fonts::Get().Advance(glyph), isIcon ? 1 : Fonts::kCapHeight) * size / 2.0f;
    const auto draw = [&](float drop, float outline, Gradient ink) {
        brush.DrawGlyph({glyph, pen - Vec2(0, drop * size / kIconGrid), {size, 0}, {0, size}, outline / kIconGrid},
                        ink);
    };
    if (layer.shadow != 0)
        draw(layer.shadow, layer.border, Flat(layer.border > 0 ? layer.borderColor : layer.shadowColor));
    if (layer.border > 0) draw(0, layer.border, Flat(layer.borderColor));
    draw(0, 0, GradientOf(layer));
}

/// The thick bottom edge, and the face that is left above it.
RoundedBox PaintLip(const Brush& brush, const SpriteLayer& layer, RoundedBox body, float lip) {
    const Color below = GradientOf(layer).bottom;
    RoundedBox face = body;
    face.rect = Rect::FromMinMax(body.rect.Min() + Vec2(0, lip), body.rect.Max());
    const Rect reach = body.rect.Grown(body.blur + 2 * brush.PixelSize());
    body.covered = Rect::FromMinMax({reach.x, face.rect.y + body.Radius()}, reach.Max());
    brush.DrawBox(body, Flat(WithAlpha(Lerp(below, layer.lipColor, layer.lipColor.a), below.a)));
    return face;
}

void PaintShape(const Brush& brush, const SpriteLayer& layer, const Rect& rect) {
    const RoundedBox whole{.rect = rect,
                           .radius = layer.shape == SpriteShape::Box ? layer.radius : kInfinity,
                           .thickness = layer.shape == SpriteShape::Ring ? layer.thickness : RoundedBox::kSolid,
                           .blur = layer.blur};
    if (layer.shadow != 0) {
        RoundedBox shadow = whole;
        shadow.rect = rect.Moved({0, -layer.shadow});
        shadow.blur += 2 * std::abs(layer.shadow);
        if (layer.color.a >= 1 && whole.IsSolid()) shadow.covered = rect.Grown(-whole.Radius() / 2);
        brush.DrawBox(shadow, Flat(layer.shadowColor));
    }

    // The body ends under the border, so that its edge does not shine through the border's.
    const float hidden = std::min(layer.border / 2, brush.PixelSize());
    RoundedBox body = whole;
    body.rect = rect.Grown(-hidden);
    body.radius = whole.Radius() - hidden;
    if (layer.lip > 0) body = PaintLip(brush, layer, body, layer.lip + layer.border - hidden);
    brush.DrawBox(body, GradientOf(layer));
    if (layer.border > 0) brush.DrawBox({rect, whole.radius, layer.border}, Flat(layer.borderColor));
}

void PaintLayer(Brush brush, const SpriteLayer& layer, const Rect& frame, Fill fill) {
    const Rect inside = layer.margin.Inside(frame);
    brush.Shift(inside.Center() + layer.offset * frame.Size(), layer.rotation);
    const Rect rect = Centered(inside.Size() * layer.scale);
    const bool isBox = !layer.glyph && !layer.picture && layer.shape == SpriteShape::Box;
    if (isBox && !fill.IsRound()) return PaintShape(brush, layer, Shortened({rect, layer.radius}, fill));

    brush.FillOnly(fill, isBox ? rect : SquareIn(rect));
    if (layer.picture) return brush.DrawModel(*layer.picture, SquareIn(rect), layer.color);
    if (layer.glyph) return PaintGlyph(brush, layer, rect);
    PaintShape(brush, layer, isBox ? rect : SquareIn(rect));
}

}  // namespace

void Sprite::Paint(const Brush& brush, const Rect& rect, Fill fill) const {
    for (const SpriteLayer& layer : Layers()) PaintLayer(brush, layer, rect, fill);
}

}  // namespace engine
