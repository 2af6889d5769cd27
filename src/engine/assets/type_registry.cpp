/*
 * Keeps the registered classes findable by name and by C++ type. _byName owns each entry and
 * _byType points at the same one, so Add fills both.
 */
#include "engine/assets/type_registry.h"

namespace engine {

void TypeRegistry::Add(const std::type_info& type, std::string name, std::unique_ptr<Object> (*create)(),
                       const RecordType& (*record)()) {
    // Checked before either map changes, so a refused name leaves both as they were.
    if (_byName.Contains(name)) Fail("Two types are registered as '{}'", name);
    // The entry sits behind a unique_ptr, so its address holds when the map grows. A class added
    // under two names is found by type as the later one.
    _byType[type] = _byName.Add(name, std::make_unique<RegisteredType>(RegisteredType{name, create, record})).get();
}

// Gives null for an unknown name and leaves it to the caller to report that, unlike Of.
const RegisteredType* TypeRegistry::Find(const std::string& name) const {
    const auto* type = _byName.Find(name);
    return type ? type->get() : nullptr;
}

const RegisteredType& TypeRegistry::Of(const std::type_info& type) const {
    const auto* registered = _byType.Find(type);
    if (!registered) Fail("{} is not a registered type", TypeName(type));
    return **registered;
}

std::vector<std::string> TypeRegistry::Names() const { return _byName.Keys(); }

}  // namespace engine
