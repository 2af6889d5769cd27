/*
 * Fills the shared IdentifierCatalog and TypeRegistry, then loads the localization database.
 * RegisterGame is the one entry point: it fetches the registry once and passes it by reference
 * through every step, while the two helpers above it fan out to one function for each family of
 * graph tasks or views. This code keeps no state of its own, so all that it does is left in the
 * engine's shared objects. The load stands last because it reads content, which may name what the
 * earlier steps register.
 */
#include "game/root/game_types.h"

#include "engine/assets/identifier_catalog.h"
#include "engine/assets/type_registry.h"
#include "game/flow/analytics_tasks.h"
#include "game/flow/boot_tasks.h"
#include "game/flow/level_modify_tasks.h"
#include "game/flow/level_tasks.h"
#include "game/flow/meta_tasks.h"
#include "game/flow/rate_us_tasks.h"
#include "game/flow/result_tasks.h"
#include "game/flow/shop_tasks.h"
#include "game/ids/register_identifiers.h"
#include "game/model/database_types.h"
#include "game/model/model_types.h"
#include "game/root/context_root.h"
#include "game/services/analytics/analytics_providers.h"
#include "game/services/core/tutorial_conditions.h"
#include "game/services/level/ability_kinds.h"
#include "game/services/meta/meta_kinds.h"
#include "game/views/common/common_views.h"
#include "game/views/common/screen_bound_views.h"
#include "game/views/comrades/comrade_views.h"
#include "game/views/hud/hud_views.h"
#include "game/views/hud/object_timer_views.h"
#include "game/views/hud/revive_timer_view.h"
#include "game/views/inventory/inventory_views.h"
#include "game/views/map/map_views.h"
#include "game/views/result/result_views.h"
#include "game/views/rewards/offer_views.h"
#include "game/views/shell/ad_timer_view.h"
#include "game/views/shell/ad_views.h"
#include "game/views/shell/escape_key_view.h"
#include "game/views/shell/joystick_view.h"
#include "game/views/shell/loading_screen_view.h"
#include "game/views/shell/save_notice_view.h"
#include "game/views/shell/settings_views.h"
#include "game/views/shell/terms_views.h"
#include "game/views/shop/animated_offer_button_view.h"
#include "game/views/shop/shop_views.h"
#include "game/views/tasks/task_views.h"
#include "game/views/tutorial/tutorial_views.h"
#include "korvane/korvane_types.h"

namespace game {
namespace {

// A family declared in a header is not registered by being included: it needs its call here as
// well, or this path never adds its classes to the registry.
void RegisterGraphTasks(TypeRegistry& types) {
    RegisterBootTasks(types);
    RegisterLevelTasks(types);
    RegisterLevelModifyTasks(types);
    RegisterResultTasks(types);
    RegisterAnalyticsTasks(types);
    RegisterRateUsTasks(types);
    RegisterMetaTasks(types);
    RegisterShopTasks(types);
}

// There are more calls here than view headers above, since some headers supply several of these
// functions. When a view is added to such a header, check that the function registering it is
// among these calls.
void RegisterViews(TypeRegistry& types) {
    RegisterAdTimerView(types);
    RegisterJoystickViews(types);
    RegisterEscapeKeyView(types);
    RegisterLoadingScreenView(types);
    RegisterObjectTimerViews(types);
    RegisterTermsViews(types);
    RegisterSaveNoticeView(types);
    RegisterScreenBoundViews(types);
    RegisterDeviceLayoutViews(types);
    RegisterTutorialViews(types);
    RegisterTextViews(types);
    RegisterWidgetViews(types);
    RegisterRenderingViews(types);
    RegisterScrollViews(types);
    RegisterLevelCounterViews(types);
    RegisterLevelProgressViews(types);
    RegisterBossPreviewViews(types);
    RegisterAlarmViews(types);
    RegisterReviveTimerView(types);
    RegisterResultViews(types);
    RegisterMultiplierViews(types);
    RegisterCollectedViews(types);
    RegisterOfferViews(types);
    RegisterReceivedRewardViews(types);
    RegisterLevelMarkerViews(types);
    RegisterLevelsMapViews(types);
    RegisterSelectedLevelViews(types);
    RegisterSettingsViews(types);
    RegisterScreenAnimations(types);
    RegisterAdViews(types);
    RegisterComradeCardViews(types);
    RegisterComradeCollectionViews(types);
    RegisterComradeInfoViews(types);
    RegisterTaskViews(types);
    RegisterMissionsBoardViews(types);
    RegisterBeginnersPathViews(types);
    RegisterStuffCellViews(types);
    RegisterInventoryViews(types);
    RegisterStuffInfoViews(types);
    RegisterMergeViews(types);
    RegisterMergeResultViews(types);
    RegisterAnimatedOfferButtonViews(types);
    RegisterShopViews(types);
    RegisterChainOfferViews(types);
    RegisterLootBoxViews(types);
    RegisterLootBoxCardViews(types);
    RegisterLuckySpinViews(types);
}

}  // namespace

void RegisterGame() {
    // Identifiers go into a catalog of their own, apart from the classes, and are in place before
    // any content is read below.
    RegisterIdentifiers(IdentifierCatalog::Get());

    TypeRegistry& types = TypeRegistry::Get();
    RegisterKorvaneTypes(types);
    RegisterDatabaseTypes(types);
    RegisterAbilityKinds(types);
    RegisterModelTypes(types);
    RegisterMetaKinds(types);
    RegisterTutorialConditions(types);
    // Add takes a list of classes as template arguments, so these two go in directly instead of
    // through a function of their own.
    types.Add<ContextRoot, AttributionAnalyticsProvider>();
    RegisterGraphTasks(types);
    RegisterViews(types);

    // The result is dropped, as the load is made for its effect. Moved above the registrations, it
    // would read the database before the registry knew the game's classes.
    Assets::Get().Load<KRDatabase>("databases/localization");  // It defines the text keys.
}

}  // namespace game
