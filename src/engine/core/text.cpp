/*
 * Trims, splits, joins, compares and escapes UTF-8 text. Case mapping decodes each code point,
 * shifts it by a table of letter runs and encodes it again; the comparisons that ignore case build
 * on the upper-case forms. Trimming, splitting, escaping and edit distance work on bytes instead.
 * NearestSpelling ranks its candidates by EditDistance.
 */
#include "engine/core/text.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/utf8.h"

namespace engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// Capital letters in a row whose small forms lie in a row too.
struct CaseRun {
    char32_t firstUpper, firstLower, count;
};

// The runs break where a letter has no partner: U+00D7 before Ø is a multiplication sign, and
// U+03A2 before Σ is unassigned. The final sigma ς lies between two runs and so stays as it is.
constexpr CaseRun kCaseRuns[] = {
    {U'A', U'a', 26}, {U'À', U'à', 23}, {U'Ø', U'ø', 7},  {U'Α', U'α', 17},
    {U'Σ', U'σ', 9},  {U'Ѐ', U'ѐ', 16}, {U'А', U'а', 32},
};

char32_t MapCase(char32_t letter, char32_t CaseRun::*from, char32_t CaseRun::*to) {
    for (const CaseRun& run : kCaseRuns) {
        // For é (U+00E9) to upper case, the offset from à is 9, and À + 9 gives É (U+00C9).
        if (letter >= run.*from && letter < run.*from + run.count) return run.*to + (letter - run.*from);
    }
    return letter;
}

// Bytes that are not valid UTF-8 come out as the replacement character.
std::string MapCase(std::string_view text, char32_t CaseRun::*from, char32_t CaseRun::*to) {
    std::string mapped;
    while (!text.empty()) AppendUtf8(mapped, MapCase(TakeCodePoint(text), from, to));
    return mapped;
}

bool IsUrlSafe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Contains("-_.~", {&c, 1});
}

}  // namespace

bool IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == text.npos) return {};
    // The second search cannot fail, as a non-blank character was found already. For "  ab " the
    // bounds are 2 and 3, so the length is 2.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Replacing "-" by "+" in "a--b" joins "a", "" and "b" into "a++b".
    return Join(Split(text, from), to);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever without using up text, so the whole text
    // becomes the one piece.
    while (!separator.empty()) {
        const std::size_t at = text.find(separator);
        if (at == text.npos) break;
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    // The rest may be empty: "a,b," gives "a", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string ToUpper(std::string_view text) { return MapCase(text, &CaseRun::firstLower, &CaseRun::firstUpper); }
std::string ToLower(std::string_view text) { return MapCase(text, &CaseRun::firstUpper, &CaseRun::firstLower); }

// UTF-8 sorts by byte as it does by code point.
int CompareIgnoringCase(std::string_view a, std::string_view b) { return ToUpper(a).compare(ToUpper(b)); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return CompareIgnoringCase(a, b) == 0; }

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return Contains(ToUpper(text), ToUpper(part));
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsUrlSafe(c)) {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            // The cast keeps bytes above 0x7F from being formatted as negative numbers: é becomes
            // "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

int EditDistance(std::string_view a, std::string_view b) {
    // One row of the distance table is enough: row[j] is the distance from the first i bytes of a
    // to the first j bytes of b. Bytes are compared, so é against e costs 2.
    std::vector<int> row(b.size() + 1);
    for (std::size_t j = 0; j < row.size(); ++j) row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, as it is the diagonal neighbour of the next column.
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row.back();
}

std::string_view NearestSpelling(std::string_view written, const std::vector<std::string_view>& known) {
    std::string_view nearest;
    // One more than the greatest distance accepted: 7 bytes give 7 / 3 = 2, so best starts at 3.
    // The strict comparison below keeps the earliest of equally near texts.
    int best = std::max(1, static_cast<int>(written.size()) / 3) + 1;
    for (const std::string_view candidate : known) {
        if (const int distance = EditDistance(written, candidate); distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

}  // namespace engine
