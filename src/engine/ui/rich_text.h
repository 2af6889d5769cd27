#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/fonts.h"

namespace engine {

struct StyledGlyph : Glyph {
    std::optional<Color> color;  ///< Replaces that of the text.
};

/// Works in the tags `<font-weight=900>`, `<color=#RRGGBB>`, `<color=yellow>` and `<uppercase>`. They nest, values
/// may be quoted, and the end of the text closes them. Anything else, however broken, is text.
std::vector<StyledGlyph> ParseRichText(std::string_view text, int weight);

}  // namespace engine
