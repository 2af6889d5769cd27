/*
 * Registers the game's database classes and the types that their entries are built from. The
 * databases come first, in a few groups; then the parameter kinds and boss parts are added through
 * functions of their own, and the level modifiers directly. All of it goes into the one registry
 * that the caller passes in.
 */
#include "game/model/database_types.h"

#include "engine/assets/type_registry.h"
#include "game/model/audio/audio_database.h"
#include "game/model/audio/vibrations_database.h"
#include "game/model/boss/boss_database.h"
#include "game/model/boss/boss_parts.h"
#include "game/model/comrades/comrade_database.h"
#include "game/model/effects/vfx_database.h"
#include "game/model/enemies/enemy_database.h"
#include "game/model/gear/bonus_stuff_database.h"
#include "game/model/gear/stuff_database.h"
#include "game/model/items/items_database.h"
#include "game/model/levels/level_database.h"
#include "game/model/levels/level_editor_database.h"
#include "game/model/levels/level_modifiers.h"
#include "game/model/loot_boxes/loot_box_database.h"
#include "game/model/notifications/notifications_database.h"
#include "game/model/offers/offers_database.h"
#include "game/model/offers/products_database.h"
#include "game/model/parameters/parameter_kinds.h"
#include "game/model/player/player_database.h"
#include "game/model/rewards/rewards_database.h"
#include "game/model/settings/service_settings_database.h"
#include "game/model/tasks/task_databases.h"
#include "game/model/tutorial/tutorial_database.h"
#include "game/model/views/views_database.h"

namespace game {

void RegisterDatabaseTypes(TypeRegistry& types) {
    // A new database needs its header included above and its class in one of these lists.
    types.Add<AudioDatabase, ServiceSettingsDatabase, TutorialDatabase, VibrationsDatabase, ViewsDatabase>();
    types.Add<BossDatabase, EnemyDatabase, KRLevelDatabase, KRLevelEditorDatabase, PlayerDatabase, VFXDatabase>();
    types.Add<ItemsDatabase, KRBonusStuffDatabase, KRComradeDatabase, KRStuffDatabase, LootBoxDatabase>();
    types.Add<KRNotificationsDatabase, KRProductsDatabase, OffersDatabase, RewardsDatabase>();
    types.Add<AchievementsDatabase, BeginnersPathDatabase, DailyTasksDatabase>();

    RegisterParameterKinds(types);
    // A BossPhase holds its parts as pointers to interfaces such as ISkill, so the field types
    // alone do not tell which class to create. The concrete classes have to be known to the
    // registry.
    RegisterBossParts(types);
    // These are named with their namespace because this function, unlike RegisterBossParts, has no
    // using directive for it.
    types.Add<level_modifiers::AlarmLevelModify, level_modifiers::BossLevelModify,
              level_modifiers::DropDisableLevelModify, level_modifiers::ModeLevelModify>();
}

}  // namespace game
