/*
 * Turns a type's mangled name into a short one by dropping the namespace qualifiers, inside
 * template arguments as well.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace engine {
namespace {

std::string Demangled(const std::type_info& type) {
    // The demangler allocates its result with malloc, hence std::free; on failure it returns null
    // and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    const std::string qualified = Demangled(type);
    std::string name;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        if (qualified.compare(i, 2, "::") == 0) {
            // For "a::B<c::D>", the first "::" erases "a" and the second cuts "B<c" back to "B<",
            // which leaves "B<D>".
            name.erase(name.find_last_of("<,") + 1);  // From the start when there is neither.
            ++i;
        } else if (qualified[i] != ' ' || (!name.ends_with(',') && !name.ends_with('>'))) {
            name += qualified[i];
        }
    }
    if (name.ends_with("<>")) name.resize(name.size() - 2);
    return name;
}

}  // namespace engine
