/*
 * Turns a string into placed glyphs and paints them, by way of two caches. The layout holds the
 * parsed text and lasts until Invalidate; the mesh holds the characters placed for one rectangle
 * and is rebuilt on demand when that rectangle differs. Painting, bounds and plain text go through
 * Mesh(), so each of them may trigger a build and raise MeshBuilt.
 */
#include "engine/ui/text.h"

#include "engine/core/utf8.h"
#include "engine/ui/brush.h"

namespace engine {

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

std::string Text::PlainText() const {
    std::string plain;
    for (const TextCharacter& character : Mesh().characters) AppendUtf8(plain, character.glyph.code);
    return plain;
}

void Text::SetFontSize(float size) {
    if (std::exchange(_size, size) != size) Invalidate();
}

void Text::Invalidate() {
    _layout.reset();
    _mesh.reset();
    GetRect().MarkLayoutDirty();
}

const TextLayout& Text::Layout() const {
    if (!_layout) _layout.emplace(_uppercase ? "<uppercase>" + _text : _text, _weight, _lineHeight);
    return *_layout;
}

const TextMesh& Text::Mesh() const {
    const Rect rect = GetRect().LocalRect();
    if (_mesh && _meshRect == rect) return *_mesh;
    _meshRect = rect;
    // A side that is about to be fitted to the text does not hold it in.
    const Vec2 room(Fits(kAxisX) ? 0 : rect.width, Fits(kAxisY) ? 0 : rect.height);
    // A 0 in the room stands for no limit, both in WrapWidth and in SizeThatFits.
    _mesh = Layout().Place(SizeThatFits(room), WrapWidth(room.x), rect, _align.fraction);
    Guarded("A listener of a text's mesh", [&] { MeshBuilt.Raise(*_mesh); });
    return _mesh ? *_mesh : Mesh();  // A listener may have changed the text.
}

void Text::ForceUpdate() {
    _mesh.reset();
    Mesh();
}

float Text::SizeThatFits(Vec2 room) const {
    constexpr float kStep = 0.05f;
    constexpr float kSlack = 0.5f;  // canvas units
    const Vec2 limit(room.x > 0 ? room.x + kSlack : kInfinity, room.y > 0 ? room.y + kSlack : kInfinity);
    // With a size of 24 and a least scale of 0.55 this tries 24, 22.8, 21.6 and so on; if none
    // fits, the text gets 13.2 unmeasured and may stick out.
    for (float scale = 1; scale > std::max(_minScale, kStep); scale -= kStep) {
        const float size = _size * scale;
        const Vec2 extent = Layout().Measure(size, WrapWidth(room.x));
        const float leading = (_lineHeight - 1) * size;  // The blank above the first line and below the last.
        // One line of size 24 at a line height of 1.2 measures 28.8, of which 4.8 is blank, so it
        // fits a height of 24.
        if (extent.x <= limit.x && extent.y - leading <= limit.y) return size;
    }
    return _size * Clamp(_minScale, kStep, 1.0f);
}

void Text::Paint(const Brush& brush) const {
    Brush faded = brush;
    faded.Tint(WithAlpha(kWhite, Alpha()));
    if (_shadow != 0) PaintCharacters(faded, {0, -_shadow}, _outline, _outline > 0 ? _outlineColor : _shadowColor);
    if (_outline > 0) PaintCharacters(faded, {}, _outline, _outlineColor);
    PaintCharacters(faded, {}, 0, std::nullopt);
}

void Text::PaintCharacters(const Brush& brush, Vec2 offset, float outline, std::optional<Color> color) const {
    // Lengths are given for the full size: a shadow of 4 at size 24 drops 2 when the text has
    // shrunk to 12.
    const float shrunk = Mesh().size / _size;
    for (const TextCharacter& character : Mesh().characters) {
        const float advance = Fonts::Get().Advance(character.glyph);
        if (!character.IsVisible() || advance <= 0) continue;
        const auto& [bottomLeft, topLeft, topRight, bottomRight] = character.corners;
        const Vec2 up = topLeft - bottomLeft;
        // The graphic's own colour is taken as opaque because Paint has already put the opacity
        // into the brush's tint.
        const Color ink = color.value_or(character.glyph.color.value_or(WithAlpha(GetColor(), 1)));
        brush.DrawGlyph({.glyph = character.glyph,
                         .pen = bottomLeft + up * TextCharacter::kDescent + offset * shrunk,
                         .right = (bottomRight - bottomLeft) / advance,
                         .up = up,
                         .outline = outline / _size},
                        {ink, ink});
    }
}

}  // namespace engine
