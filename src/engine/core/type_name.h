#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A type's name as one would write it, without namespaces: "DelHereSystem<ShotRequest>".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace engine
