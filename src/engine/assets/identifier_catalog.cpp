/*
 * Files identifiers under their kind and path, so that a name in content can be looked up, and
 * words a hint for a path that names nothing. Adding also checks that a path keeps one identifier
 * and that no two GUIDs hash alike. Nearest draws on what was added, on the kinds that are named
 * apart, and on the spelling helpers above it.
 */
#include "engine/assets/identifier_catalog.h"

#include <cctype>

#include "engine/core/text.h"

namespace engine {
namespace {

std::string Folded(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

std::string DigitsOf(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    return digits;
}

/// One of the paths that differs from `path` only in its capitals, or else by a slip in its last name. Numbers tell
/// records apart, so a path with other digits is another record, not a slip.
std::string Alike(const OrderedMap<std::string, Identifier>& paths, const std::string& path) {
    // A match in all but capitals wins over any slip. Where several paths match, the last one in
    // the map's order is kept.
    std::string alike;  // A pool is often its tag's name written with other capitals.
    for (const auto& [known, identifier] : paths) {
        if (Folded(known) == Folded(path)) alike = known;
    }
    if (!alike.empty()) return alike;
    // Without a slash, rfind gives npos, and adding one wraps to 0: the group is empty and the
    // whole path is the name.
    const std::size_t nameStart = path.rfind('/') + 1;
    const std::string_view group = std::string_view(path).substr(0, nameStart);
    std::vector<std::string_view> names;
    for (const auto& [known, identifier] : paths) {
        // For "Enemies/Rnage_05" this lets "Enemies/Range_05" through but not "Enemies/Range_06",
        // whose digits differ.
        if (known.starts_with(group) && DigitsOf(known) == DigitsOf(path)) {
            names.push_back(std::string_view(known).substr(nameStart));
        }
    }
    const std::string_view name = NearestSpelling(std::string_view(path).substr(nameStart), names);
    return name.empty() ? "" : std::string(group).append(name);
}

}  // namespace

void IdentifierCatalog::Add(const std::type_info& kind, const Identifier& identifier) {
    _kinds[kind] = &kind;
    // A new path starts as an absent identifier, so only one that was filled before can conflict.
    Identifier& filed = _byPath[kind][std::string(identifier.Name())];
    if (!filed.IsAbsent() && filed != identifier) Fail("There are two of the {} '{}'", TypeName(kind), identifier);
    filed = identifier;

    // An identifier not seen yet falls back to its own GUID and so passes. A different GUID found
    // here means that two share one key.
    const std::string_view twin = _all.GetOr(identifier, identifier.Id());
    if (twin != identifier.Id()) Fail("The GUIDs {} and {} hash alike; change the newer", twin, identifier.Id());
    // The map holds only a view, so the text of the GUID must outlive the catalog.
    _all[identifier] = identifier.Id();
}

Identifier IdentifierCatalog::Find(const std::type_info& kind, const std::string& path) const {
    const auto* paths = _byPath.Find(kind);
    return paths ? paths->GetOr(path, {}) : Identifier();
}

std::string IdentifierCatalog::Nearest(const std::type_info& kind, const std::string& path) const {
    const auto* paths = _byPath.Find(kind);
    const std::string alike = paths ? Alike(*paths, path) : "";
    const std::type_info* other = nullptr;
    for (const auto& [otherKind, otherPaths] : _byPath) {
        // Sharing a path means nothing if either kind is named apart, so such a pair gives no hint
        // about the other kind.
        const bool apart = IsNamedApart(kind) || _nouns.Contains(otherKind);
        if (otherKind != std::type_index(kind) && !apart && otherPaths.Contains(path)) other = _kinds.At(otherKind);
    }
    if (other && !alike.empty()) {
        return fmt::format("it is a {}; did you mean the {} '{}'?", TypeName(*other), TypeName(kind), alike);
    }
    if (other) return fmt::format("it is a {}, not a {}", TypeName(*other), TypeName(kind));
    return alike.empty() ? "" : fmt::format("did you mean '{}'?", alike);
}

void IdentifierCatalog::NameApart(const std::type_info& kind, std::string noun) { _nouns[kind] = std::move(noun); }

std::string IdentifierCatalog::NounOf(const std::type_info& kind) const {
    return _nouns.Contains(kind) ? _nouns.At(kind) : TypeName(kind);
}

void IdentifierCatalog::KeepUses(bool keep) {
    _keepsUses = keep;
    if (!keep) _uses.clear();
}

void IdentifierCatalog::NoteUse(const std::type_info& kind, const Identifier& identifier, std::string place) {
    if (_keepsUses) _uses.push_back({&kind, identifier, std::move(place)});
}

}  // namespace engine
