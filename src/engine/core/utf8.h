#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Stands for each byte that is not part of valid UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Removes the first code point from `text` and returns it; 0 when the text is empty.
char32_t TakeCodePoint(std::string_view& text);

void AppendUtf8(std::string& text, char32_t codePoint);

std::u32string DecodeUtf8(std::string_view text);

std::size_t CountCodePoints(std::string_view text);

/// The whole text when it has no more than `count`. The result points into `text`.
std::string_view FirstCodePoints(std::string_view text, std::size_t count);

}  // namespace engine
