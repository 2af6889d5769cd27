#pragma once

#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/identifier.h"
#include "game/ids/namespace.h"

namespace game {

/// An entry of an identifier table that the game's code names, so the content must give it data.
struct CodeIdentifier {
    std::string_view field;  ///< As the code writes it, table and field.
    const std::type_info* kind;
    Identifier identifier;
};

/// The build writes it from the sources, so it lists what the code names and nothing more.
std::vector<CodeIdentifier> CodeIdentifiers();

}  // namespace game
