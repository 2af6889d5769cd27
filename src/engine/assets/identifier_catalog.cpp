#include "engine/assets/identifier_catalog.h"

#include <cctype>

namespace engine {

void IdentifierCatalog::Add(const std::type_info& kind, const Identifier& identifier) {
    _kinds[kind] = &kind;
    Identifier& filed = _byPath[kind][std::string(identifier.Name())];
    if (!filed.IsAbsent() && filed != identifier) Fail("There are two of the {} '{}'", TypeName(kind), identifier);
    filed = identifier;

    const std::string_view twin = _all.GetOr(identifier, identifier.Id());
    if (twin != identifier.Id()) Fail("The GUIDs {} and {} hash alike; change the newer", twin, identifier.Id());
    _all[identifier] = identifier.Id();
}

Identifier IdentifierCatalog::Find(const std::type_info& kind, const std::string& path) const {
    const auto* paths = _byPath.Find(kind);
    return paths ? paths->GetOr(path, {}) : Identifier();
}

std::string IdentifierCatalog::Nearest(const std::type_info& kind, const std::string& path) const {
    const auto folded = [](std::string_view text) {
        std::string lower(text);
        for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        return lower;
    };
    std::string alike;  // Of this kind, written with other capitals: a pool is often its tag's name so written.
    if (const auto* paths = _byPath.Find(kind)) {
        for (const auto& [known, identifier] : *paths) {
            if (folded(known) == folded(path)) alike = known;
        }
    }
    const std::type_info* other = nullptr;
    for (const auto& [otherKind, paths] : _byPath) {
        if (otherKind != std::type_index(kind) && paths.Contains(path)) other = _kinds.At(otherKind);
    }
    if (other && !alike.empty()) {
        return fmt::format("it is a {}; did you mean the {} '{}'?", TypeName(*other), TypeName(kind), alike);
    }
    if (other) return fmt::format("it is a {}, not a {}", TypeName(*other), TypeName(kind));
    return alike.empty() ? "" : fmt::format("did you mean '{}'?", alike);
}

void IdentifierCatalog::KeepUses(bool keep) {
    _keepsUses = keep;
    if (!keep) _uses.clear();
}

void IdentifierCatalog::NoteUse(const std::type_info& kind, const Identifier& identifier, std::string place) {
    if (_keepsUses) _uses.push_back({&kind, identifier, std::move(place)});
}

}  // namespace engine
