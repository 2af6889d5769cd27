/*
 * Turns numbers into text and back, and fills patterns such as "{0} of {1:F2}" with arguments.
 * FormatList walks the pattern from the front, and TakePlaceholder replaces each placeholder that
 * names an existing argument. Styles are applied to the decimal text of a number, digit by digit,
 * and not to its binary value.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/error.h"

namespace engine {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be the number: "12a", an empty text and a value too large for the type
    // all give nothing.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

template <std::floating_point T>
std::string Shortest(T number) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Negative zero ends here as well, and loses its sign.
    if (number == 0) return "0";
    std::array<char, 400> buffer;  // The smallest double has 324 decimals.
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::fixed).ptr};
}

struct NumberStyle {
    std::size_t leastDigits = 1;  ///< Before the point.
    std::size_t decimals = 0;
};

NumberStyle ParseStyle(std::string_view style) {
    // The number of zeros is the least number of digits: "000" turns 7 into "007".
    if (style.find_first_not_of('0') == style.npos) return {.leastDigits = style.size()};
    // "F2" asks for two decimals. The small type limits them to 255, and "F" alone fails.
    const auto decimals = style.starts_with('F') ? Parse<unsigned char>(style.substr(1)) : std::nullopt;
    if (!decimals) Fail("\"{}\" is not a number style", style);
    return {.decimals = *decimals};
}

// Carries from the right: "129" becomes "130", and "99" runs out of digits and becomes "100".
void AddOne(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (++*digit <= '9') return;
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// The digits of `magnitude` up to that many decimals, rounded, without the point.
std::string RoundedDigits(std::string_view magnitude, std::size_t decimals) {
    const std::size_t point = std::min(magnitude.find('.'), magnitude.size());
    std::string digits(magnitude);
    digits.erase(point, 1);
    // Keeps one digit more than wanted, which decides the rounding, and pads with zeros. "1.005"
    // with two decimals becomes "1005", and its last 5 turns "100" into "101".
    digits.resize(point + decimals + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) AddOne(digits);
    return digits;
}

std::string ApplyStyle(std::string_view number, NumberStyle style) {
    if (number.back() < '0' || number.back() > '9') return std::string(number);  // Not finite.
    const bool isNegative = number.starts_with('-');
    std::string digits = RoundedDigits(number.substr(isNegative ? 1 : 0), style.decimals);
    // Tested after rounding, so that -0.004 with two decimals gives "0.00" without a minus sign.
    const bool isZero = digits.find_first_not_of('0') == digits.npos;
    if (digits.size() < style.leastDigits) digits.insert(0, style.leastDigits - digits.size(), '0');
    if (style.decimals > 0) digits.insert(digits.size() - style.decimals, ".");
    return isNegative && !isZero ? "-" + digits : digits;
}

/// Removes a leading "{1}" or "{1:style}" from `pattern` and returns what stands for it.
std::optional<std::string> TakePlaceholder(std::string_view& pattern, std::span<const FormatArgument> arguments) {
    const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : pattern.npos;
    if (close == pattern.npos) return std::nullopt;
    const std::string_view inside = pattern.substr(1, close - 1);
    const std::size_t colon = inside.find(':');
    const auto index = Parse<std::size_t>(inside.substr(0, colon));
    // The pattern has not been touched yet, so a placeholder without an argument stays in the text
    // as written.
    if (!index || *index >= arguments.size()) return std::nullopt;
    pattern.remove_prefix(close + 1);
    return arguments[*index].Styled(colon == inside.npos ? "" : inside.substr(colon + 1));
}

}  // namespace

std::string ToText(float number) { return Shortest(number); }
std::string ToText(double number) { return Shortest(number); }

std::string FormatArgument::Styled(std::string_view style) const {
    // A style on an argument that is not a number is ignored.
    return _isNumber && !style.empty() ? ApplyStyle(_text, ParseStyle(style)) : _text;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        if (const auto filled = TakePlaceholder(pattern, arguments)) {
            text += *filled;
        } else {
            text += pattern.front();
            // A doubled brace stands for a single one: "{{0}}" is no placeholder, since "{0" is
            // not an index, and comes out as "{0}".
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
    const auto number = Parse<float>(text);
    // The parser also accepts "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

}  // namespace engine
