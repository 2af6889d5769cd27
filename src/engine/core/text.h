#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Empty, or nothing but ASCII white space.
bool IsBlank(std::string_view text);

/// Without the ASCII white space at both ends. The result points into `text`.
std::string_view Trim(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// Works left to right and does not search what it put in. An empty `from` matches nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so there is always one piece more than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// For any range of texts.
template <class Range>
std::string Join(const Range& pieces, std::string_view separator) {
    std::string text;
    std::string_view before;
    for (const auto& piece : pieces) {
        text.append(before).append(piece);
        before = separator;
    }
    return text;
}

// Case is known for the letters of ASCII, Latin-1 and basic Greek and Cyrillic, whatever the locale.

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// Negative, zero or positive, by the code points of the upper-case forms.
int CompareIgnoringCase(std::string_view a, std::string_view b);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

/// The fewest letters to add, remove or change to turn one text into the other.
int EditDistance(std::string_view a, std::string_view b);

/// The first of the known texts nearest to what was written, if that is a slip of a letter or two, at most one in
/// three; else empty.
std::string_view NearestSpelling(std::string_view written, const std::vector<std::string_view>& known);

/// For a query string: a space becomes "+", and every byte but letters, digits and "-_.~" becomes "%XX".
std::string EscapeUrl(std::string_view text);

}  // namespace engine
