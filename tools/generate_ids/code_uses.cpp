/*
 * Finds the table entries that the sources name. The qualified names of all source files go into
 * one set first, then each entry is looked up there. The search is in plain text, so a name in a
 * comment or a string counts too.
 */
#include "generate_ids/code_uses.h"

#include <set>

namespace generate_ids {
namespace {

// The cast matters: std::isalnum is undefined for a negative char.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::size_t NameEnd(std::string_view text, std::size_t start) {
    while (start < text.size() && IsNameCharacter(text[start])) ++start;
    return start;
}

/// Every `Name::Name` of the text, as written.
void CollectQualifiedNames(std::string_view text, std::set<std::string, std::less<>>& names) {
    // Going on just past the colons lets a name serve twice: "A::B::C" gives "A::B" and "B::C".
    for (std::size_t at = text.find("::"); at != std::string_view::npos; at = text.find("::", at + 2)) {
        std::size_t start = at;
        while (start > 0 && IsNameCharacter(text[start - 1])) --start;
        const std::size_t end = NameEnd(text, at + 2);
        if (start < at && end > at + 2) names.emplace(text.substr(start, end - start));
    }
}

bool IsSource(const std::filesystem::path& file) { return file.extension() == ".cpp" || file.extension() == ".h"; }

}  // namespace

std::vector<CodeUse> FindCodeUses(const std::vector<Table>& tables, const std::filesystem::path& folder) {
    std::set<std::string, std::less<>> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_regular_file() && IsSource(file.path())) CollectQualifiedNames(ReadFile(file.path()), names);
    }
    std::vector<CodeUse> uses;
    for (const Table& table : tables) {
        for (const Entry& entry : table.entries) {
            // The use points into `tables`, which must outlive it unchanged.
            if (names.contains(table.name + "::" + entry.field)) uses.push_back({&table, &entry});
        }
    }
    return uses;
}

}  // namespace generate_ids
