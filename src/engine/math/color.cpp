/*
 * Converts colours to and from hex text. Writing clamps each channel to 0 to 1 first, so 0.2 gives
 * 51, or "33", and 1.5 gives "FF".
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

namespace engine {
namespace {

int ToByte(float channel) { return RoundToInt(Clamp01(channel) * 255); }
float FromLowByte(std::uint32_t bits) { return static_cast<float>(bits & 0xFF) / 255; }

}  // namespace

std::string ToHex(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

std::string ToHexWithAlpha(Color color) { return fmt::format("{}{:02X}", ToHex(color), ToByte(color.a)); }

std::optional<Color> ParseColor(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit. Eight digits just fill the
    // 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Adds full alpha, so both forms unpack alike: 0x336699 becomes 0x336699FF.
    if (!hasAlpha) bits = bits << 8 | 0xFF;
    return Color{FromLowByte(bits >> 24), FromLowByte(bits >> 16), FromLowByte(bits >> 8), FromLowByte(bits)};
}

}  // namespace engine
