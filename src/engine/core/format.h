#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// The shortest text that reads back as the same number, with "." and never an exponent: "0.1", "12", "1000000".
std::string ToText(float number);
std::string ToText(double number);

template <std::integral T>
std::string ToText(T number) {
    return std::to_string(number);
}

/// A value on its way into Format: a text or a number.
class FormatArgument {
public:
    template <std::convertible_to<std::string_view> T>
    FormatArgument(const T& text) : _text(std::string_view(text)) {}

    template <class T>
    requires std::is_arithmetic_v<T> FormatArgument(T number) : _text(ToText(number)), _isNumber(true) {}

    /// A text ignores the style.
    std::string Styled(std::string_view style) const;

private:
    std::string _text;
    bool _isNumber = false;
};

/// Styles are "0", "00" and so on (a whole number of at least that many digits) and "F1", "F2" and so on (that many
/// decimals). They round halves away from zero, going by the digits that ToText shows. Any other style throws.
template <class T>
requires std::is_arithmetic_v<T> std::string ToText(T number, std::string_view style) {
    return FormatArgument(number).Styled(style);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills a pattern that may come from content: every "{0}" or "{1:00}" becomes that argument in that style, and
/// "{{" and "}}" become braces. Whatever else is in braces stays as it is, as does a number without an argument.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

/// Nothing unless the whole text is one finite number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
