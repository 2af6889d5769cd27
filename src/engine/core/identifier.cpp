#include "engine/core/identifier.h"

#include "engine/core/intern.h"

namespace engine {

Identifier::Identifier(std::string_view id, std::string_view name) : Identifier(Literal{Intern(id), Intern(name)}) {}

Identifier Identifier::FromSavedText(std::string_view text) {
    const std::size_t separator = text.find('_');
    if (separator == std::string_view::npos) return {};
    const std::string_view rest = text.substr(separator + 1);
    return {text.substr(0, separator), rest.substr(0, rest.find('_'))};
}

std::string Identifier::ToSavedText() const { return fmt::format("{}_{}", _id, _name); }

bool Identifier::IsNone() const {
    constexpr std::uint64_t kZeroKey = KeyOf(kZeroGuid);
    return !IsAbsent() && (_key == kZeroKey || Id().find_first_not_of(" \t\r\n") == std::string_view::npos);
}

}  // namespace engine
