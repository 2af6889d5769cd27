#include "korvane/korvane_types.h"

#include "korvane/ecs/authoring.h"
#include "korvane/ecs/worlds_database.h"
#include "korvane/events/events_database.h"
#include "korvane/graph_tasks/task_types.h"
#include "korvane/scenes/scenes_database.h"
#include "korvane/tags/tags_database.h"
#include "korvane/ui/ui_types.h"

namespace korvane {

void RegisterKorvaneTypes(TypeRegistry& types) {
    types.Add<KREntity, KREcsWorldsDatabase>();

    types.Add<KREventsDatabase, KRScenesDatabase>();
    RegisterUITypes(types);
    RegisterGraphTaskTypes(types);

    types.Add<KRTagsDatabase>();
    AddProviders<TagRef>(types);
}

}  // namespace korvane
