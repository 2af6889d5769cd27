#include "korvane/korvane_types.h"

#include "korvane/ecs/authoring.h"
#include "korvane/ecs/worlds_database.h"
#include "korvane/events/events_database.h"
#include "korvane/scenes/scenes_database.h"
#include "korvane/tags/tags_database.h"
#include "korvane/ui/ui_database.h"

namespace korvane {

void RegisterKorvaneTypes(TypeRegistry& types) {
    types.Add<KREntity, KREcsWorldsDatabase>();

    types.Add<KREventsDatabase, KRScenesDatabase, KRUIDatabase>();

    types.Add<KRTagsDatabase>();
    AddProviders<TagRef>(types);
}

}  // namespace korvane
