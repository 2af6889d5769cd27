/*
 * Turns tagged text into a flat list of glyphs that carry their own weight, case and color.
 * ParseRichText offers what stands in angle brackets to Styles, and whatever is refused there
 * passes through as plain characters. Styles keeps one stack for each kind of tag, so different
 * kinds may close in any order.
 */
#include "engine/ui/rich_text.h"

#include <charconv>

#include "engine/core/list.h"
#include "engine/core/text.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

std::string_view Unquoted(std::string_view value) {
    const bool isQuoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    // A lone quote is too short to count as a pair and stays.
    return isQuoted ? value.substr(1, value.size() - 2) : value;
}

std::optional<Color> ColorOf(std::string_view value) {
    using Named = std::pair<std::string_view, Color>;
    static constexpr std::array kNamed{Named{"yellow", kYellow}, Named{"red", kRed},     Named{"green", kGreen},
                                       Named{"blue", kBlue},     Named{"white", kWhite}, Named{"black", kBlack}};
    const Named* named = FindFirst(kNamed, [&](const Named& entry) { return entry.first == value; });
    return named ? named->second : ParseColor(value);
}

std::optional<int> WeightOf(std::string_view value) {
    int weight = 0;
    const char* end = value.data() + value.size();
    // The whole value must be digits: "900px" stops at the p and is refused. A number too large
    // for an int leaves weight at 0, which the range refuses.
    const bool isNumber = std::from_chars(value.data(), end, weight).ptr == end;
    return isNumber && weight >= 100 && weight <= 900 ? std::optional(weight) : std::nullopt;
}

/// The tags that are open.
class Styles {
public:
    /// Takes what stands between the angle brackets; false when that is no tag.
    bool Apply(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = equals == tag.npos ? "" : Unquoted(tag.substr(equals + 1));
        if (name == "color") return Open(_colors, ColorOf(value));
        if (name == "font-weight") return Open(_weights, WeightOf(value));
        if (tag == "uppercase") return Open(_uppercase, std::optional(true));
        if (tag == "/color") return Close(_colors);
        if (tag == "/font-weight") return Close(_weights);
        // A closing tag with nothing open is refused as well, and so appears as text.
        return tag == "/uppercase" && Close(_uppercase);
    }

    StyledGlyph Styled(char32_t code, int weight) const {
        // The last entry of a stack is the innermost open tag; with none open, the caller's weight
        // holds.
        StyledGlyph glyph{{_uppercase.empty() ? code : Capital(code), _weights.empty() ? weight : _weights.back()}};
        if (!_colors.empty()) glyph.color = _colors.back();
        return glyph;
    }

private:
    template <class T>
    static bool Open(std::vector<T>& open, std::optional<T> value) {
        if (value) open.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& open) {
        if (open.empty()) return false;
        open.pop_back();
        return true;
    }

    static char32_t Capital(char32_t code) {
        std::string text;
        AppendUtf8(text, code);
        // Taking the first code point keeps one glyph for each character read.
        return DecodeUtf8(ToUpper(text))[0];
    }

    std::vector<Color> _colors;
    std::vector<int> _weights;
    // Just the number of entries matters; their value is not read.
    std::vector<bool> _uppercase;
};

}  // namespace

std::vector<StyledGlyph> ParseRichText(std::string_view text, int weight) {
    std::vector<StyledGlyph> glyphs;
    Styles styles;
    while (!text.empty()) {
        const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
        // After a refusal only one character is taken, so a tag behind it still works:
        // "<<uppercase>" shows the first bracket and then opens the tag.
        if (end != text.npos && styles.Apply(text.substr(1, end - 1))) {
            text.remove_prefix(end + 1);
        } else if (const char32_t code = TakeCodePoint(text); code != '\r') {
            glyphs.push_back(styles.Styled(code == '\t' ? U' ' : code, weight));
        }
    }
    return glyphs;
}

}  // namespace engine
