/*
 * Converts between UTF-8 bytes and code points. TakeCodePoint is the step on which decoding,
 * counting and cutting rest: it shortens the view it is given, by one byte when the sequence is
 * invalid, so the loops over it come to an end.
 */
#include "engine/core/utf8.h"

#include <bit>
#include <optional>

namespace engine {
namespace {

bool IsCodePoint(char32_t value) { return value < 0xD800 || (value > 0xDFFF && value <= 0x10FFFF); }

std::size_t EncodedSize(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

/// Refuses sequences that are cut short, longer than they need be, or name a surrogate.
std::optional<char32_t> DecodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. A single one bit
    // marks a continuation byte, which cannot come first.
    const auto size = static_cast<std::size_t>(std::countl_one(lead));
    if (size == 0) return lead;
    if (size == 1 || size > 4 || size > text.size()) return std::nullopt;

    char32_t value = lead & (0x7F >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        // E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
        value = value << 6 | (byte & 0x3F);
    }
    // C0 80 decodes to 0, which needs one byte and not two, so it is refused.
    return IsCodePoint(value) && EncodedSize(value) == size ? std::optional(value) : std::nullopt;
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    if (text.empty()) return 0;
    const std::optional<char32_t> codePoint = DecodeFirst(text);
    text.remove_prefix(codePoint ? EncodedSize(*codePoint) : 1);
    return codePoint.value_or(kReplacementCharacter);
}

void AppendUtf8(std::string& text, char32_t codePoint) {
    constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    if (!IsCodePoint(codePoint)) codePoint = kReplacementCharacter;
    std::size_t following = EncodedSize(codePoint) - 1;
    // The lead byte takes the topmost bits: U+20AC has two following bytes, and 0xE0 | 0x20AC >>
    // 12 is 0xE2.
    text += static_cast<char>(kLeadMarks[following] | codePoint >> (6 * following));
    while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> (6 * following) & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::size_t CountCodePoints(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeCodePoint(text);
    return count;
}

std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
    // What was taken is the difference in size, so the cut falls between code points.
    return text.substr(0, text.size() - rest.size());
}

}  // namespace engine
