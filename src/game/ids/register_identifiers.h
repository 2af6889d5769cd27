#pragma once

#include "engine/assets/identifier_catalog.h"
#include "game/ids/namespace.h"

namespace game {

/// Lets content name every identifier by its path. The build writes it, with the headers listed in tables.json.
void RegisterIdentifiers(IdentifierCatalog& catalog);

}  // namespace game
