#include "engine/assets/identifier_catalog.h"

namespace engine {

void IdentifierCatalog::Add(const std::type_info& kind, const Identifier& identifier) {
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

void IdentifierCatalog::KeepUses(bool keep) {
    _keepsUses = keep;
    if (!keep) _uses.clear();
}

void IdentifierCatalog::NoteUse(const std::type_info& kind, const Identifier& identifier, std::string place) {
    if (_keepsUses) _uses.push_back({&kind, identifier, std::move(place)});
}

}  // namespace engine
