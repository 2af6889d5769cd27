#include "engine/ui/text_layout.h"

#include "engine/core/list.h"

namespace engine {
namespace {

/// In ems, so that a text which was given exactly its own width does not break through rounding.
constexpr float kSlack = 0.01f;

std::array<Vec2, 4> QuadAt(Vec2 pen, float size, float advance) {
    const Vec2 corner = pen - Vec2(0, TextCharacter::kDescent * size);
    return {corner, corner + Vec2(0, size), corner + Vec2(advance * size, size), corner + Vec2(advance * size, 0)};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, int weight, float lineHeight)
    : _glyphs(ParseRichText(text, weight)), _lineHeight(lineHeight) {
    for (const Glyph& glyph : _glyphs) _advances.push_back(glyph.code == '\n' ? 0 : Fonts::Get().Advance(glyph));
    for (std::size_t i = 1; i < _glyphs.size(); ++i) {
        // Not against a blank, or a line would not be as wide at the end of a text as before a break.
        if (_glyphs[i].code > ' ') _advances[i - 1] += Fonts::Get().Kerning(_glyphs[i - 1], _glyphs[i]);
    }
}

TextLayout::Line TextLayout::NextLine(std::size_t first, float ems) const {
    Line line{first, first, 0};
    std::optional<Line> atLastSpace;
    for (float pen = 0; line.end < _glyphs.size();) {
        const char32_t code = _glyphs[line.end].code;
        pen += _advances[line.end++];
        if (code == '\n') break;
        if (code == ' ') {
            if (line.width > 0) atLastSpace = line;
        } else if (pen > ems + kSlack && atLastSpace) {
            return *atLastSpace;
        } else {
            line.width = pen;
        }
    }
    return line;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float ems) const {
    std::vector<Line> lines;
    for (std::size_t next = 0; next < _glyphs.size(); next = lines.back().end) lines.push_back(NextLine(next, ems));
    return lines;
}

Vec2 TextLayout::Measure(float size, float width) const {
    Vec2 ems;
    for (const Line& line : BreakLines(width / size)) ems = {std::max(ems.x, line.width), ems.y + _lineHeight};
    return ems * size;
}

TextMesh TextLayout::Place(float size, float width, const Rect& box, Vec2 align) const {
    const Vec2 extent = Measure(size, width);
    const Vec2 corner = box.PointAt(align) - extent * align;
    TextMesh mesh{.bounds = Rect::FromMinMax(corner, corner + extent), .size = size};

    // Capitals stand in the middle of their line, so that a label looks centred on its button.
    float baseline = mesh.bounds.Max().y - (_lineHeight + Fonts::kCapHeight) * size / 2;
    for (const Line& line : BreakLines(width / size)) {
        Vec2 pen(corner.x + (extent.x - line.width * size) * align.x, baseline);
        for (std::size_t i = line.first; i < line.end; ++i) {
            const auto corners = QuadAt(pen, size, Fonts::Get().Advance(_glyphs[i]));
            mesh.characters.push_back({_glyphs[i], corners, baseline, Count(mesh.lineBaselines)});
            pen.x += _advances[i] * size;
        }
        mesh.lineBaselines.push_back(baseline);
        baseline -= _lineHeight * size;
    }
    return mesh;
}

}  // namespace engine
