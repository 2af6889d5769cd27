#pragma once

#include <array>
#include <span>

#include "engine/math/rect.h"
#include "engine/ui/rich_text.h"

namespace engine {

/// One character, placed in the space of its text's object.
struct TextCharacter {
    /// How far the quad reaches below the baseline, in ems. It is one em high and as wide as the glyph's advance.
    static constexpr float kDescent = 0.2f;

    StyledGlyph glyph;
    std::array<Vec2, 4> corners;  ///< Bottom left, top left, top right, bottom right. The glyph follows them.
    float baseline = 0;
    int line = 0;

    bool IsVisible() const { return glyph.code != ' ' && glyph.code != '\n'; }
};

struct TextMesh {
    std::vector<TextCharacter> characters;
    std::vector<float> lineBaselines;
    Rect bounds;
    float size = 0;  ///< That of the font, after any shrinking.
};

/// A rich text that is measured once, and can then be broken into lines at any size and width.
class TextLayout {
public:
    TextLayout(std::string_view text, int weight, float lineHeight);

    /// Lines break at spaces; a word that is wider than `width` sticks out.
    Vec2 Measure(float size, float width = kInfinity) const;
    /// `align` places the block in the box, and each line in the block.
    TextMesh Place(float size, float width, const Rect& box, Vec2 align) const;

private:
    struct Line {
        std::size_t first, end;
        float width;  ///< In ems, without the spaces at its end.
    };

    std::vector<Line> BreakLines(float ems) const;
    Line NextLine(std::size_t first, float ems) const;

    std::vector<StyledGlyph> _glyphs;
    std::vector<float> _advances;  ///< In ems, as is the next.
    float _lineHeight;
};

}  // namespace engine
