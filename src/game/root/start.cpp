#include "game/root/start.h"

#include "engine/assets/identifier_catalog.h"
#include "engine/assets/type_registry.h"
#include "engine/scene/scenes.h"
#include "game/ids/register_identifiers.h"
#include "korvane/korvane_types.h"

namespace game {

void RegisterContentTypes() {
    RegisterIdentifiers(IdentifierCatalog::Get());
    RegisterKorvaneTypes(TypeRegistry::Get());
}

void StartGame() {
    RegisterContentTypes();
    Scenes::Get().LoadNow("scenes/boot");
}

}  // namespace game
