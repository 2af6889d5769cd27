/*
 * Registers the framework's content types with one registry, area by area. Some areas are listed
 * here directly, while physics, UI and graph tasks bring their own register functions. A new type
 * that content should name has to be added to one of these lists, as nothing here finds types by
 * itself.
 */
#include "korvane/korvane_types.h"

#include "korvane/ecs/authoring.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/worlds_database.h"
#include "korvane/events/events_database.h"
#include "korvane/graph_tasks/task_types.h"
#include "korvane/localization/localization_database.h"
#include "korvane/localization/localization_view.h"
#include "korvane/physics/contact_providers.h"
#include "korvane/pools/pools_database.h"
#include "korvane/scenes/scenes_database.h"
#include "korvane/tags/tags_database.h"
#include "korvane/ui/ui_types.h"

namespace korvane {

void RegisterKorvaneTypes(TypeRegistry& types) {
    types.Add<KREntity, KREcsWorldsDatabase>();
    AddProviders<Spawned, NeedInit, Init, InitDelayTimer, AutoDestroy>(types);
    RegisterPhysicsProviders(types);

    types.Add<KRPoolsDatabase, KRPrefabData, KRSplitPrefabData>();
    types.Add<KRLocalizationDatabase, KRLocalizationParsingDatabase, KRLocalizationView>();

    types.Add<KREventsDatabase, KRScenesDatabase>();
    RegisterUITypes(types);
    RegisterGraphTaskTypes(types);

    types.Add<KRTagsDatabase>();
    AddProviders<TagRef>(types);
}

}  // namespace korvane
