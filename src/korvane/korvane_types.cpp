#include "korvane/korvane_types.h"

#include "korvane/ecs/authoring.h"
#include "korvane/ecs/worlds_database.h"
#include "korvane/tags/tags_database.h"

namespace korvane {

void RegisterKorvaneTypes(TypeRegistry& types) {
    types.Add<KREntity, KREcsWorldsDatabase>();

    types.Add<KRTagsDatabase>();
    AddProviders<TagRef>(types);
}

}  // namespace korvane
