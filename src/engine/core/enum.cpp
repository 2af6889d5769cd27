/*
 * Reads the text of an enum's declaration into a list of names and values, and searches that list
 * in either direction.
 */
#include "engine/core/enum.h"

#include <algorithm>
#include <sstream>

#include "engine/core/list.h"

namespace engine {

EnumNames::EnumNames(std::string_view declaration) {
    std::istringstream list{std::string(declaration)};
    int value = 0;
    for (std::string entry; std::getline(list, entry, ',');) {
        std::erase(entry, ' ');
        const std::size_t equals = entry.find('=');
        // Later entries count on from a given value, as in C++: "Common, Rare = 2, Epic" gives 0,
        // 2 and 3.
        if (equals != std::string::npos) value = std::stoi(entry.substr(equals + 1));
        // A comma at the end of the list leaves an empty entry, which is skipped.
        if (!entry.empty()) _enumerators.push_back({entry.substr(0, equals), value++});
    }
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    const auto* found = FindFirst(_enumerators, [&](const Enumerator& e) { return e.name == name; });
    return found ? std::optional(found->value) : std::nullopt;
}

std::string_view EnumNames::NameOf(int value) const {
    const auto* found = FindFirst(_enumerators, [&](const Enumerator& e) { return e.value == value; });
    return found ? found->name : std::string_view();
}

}  // namespace engine
