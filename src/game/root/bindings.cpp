#include "game/root/bindings.h"

#include "engine/core/per_run.h"
#include "game/services/ads/mediation_ads_service.h"
#include "game/services/ads/skip_ads_service.h"
#include "game/services/analytics/analytics_providers.h"
#include "game/services/core/audio_service.h"
#include "game/services/core/input_service.h"
#include "game/services/core/localization_service.h"
#include "game/services/core/performance_service.h"
#include "game/services/core/review_service.h"
#include "game/services/core/save_service.h"
#include "game/services/core/service_settings_service.h"
#include "game/services/core/settings_service.h"
#include "game/services/core/tech_service.h"
#include "game/services/core/time_service.h"
#include "game/services/core/trackable_timers_service.h"
#include "game/services/core/tutorial_fade_service.h"
#include "game/services/core/tutorial_service.h"
#include "game/services/core/vibration_service.h"
#include "game/services/core/views_service.h"
#include "game/services/level/boss_service.h"
#include "game/services/level/campaign_level_service.h"
#include "game/services/level/ecs_pool_service.h"
#include "game/services/level/enemy_service.h"
#include "game/services/level/item_service.h"
#include "game/services/level/level_stats_service.h"
#include "game/services/level/player_service.h"
#include "game/services/level/rendering_service.h"
#include "game/services/level/vfx_service.h"
#include "game/services/meta/achievements_service.h"
#include "game/services/meta/beginners_path_service.h"
#include "game/services/meta/bonus_stuff_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/daily_tasks_service.h"
#include "game/services/meta/drop_chance_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/mission_result_service.h"
#include "game/services/meta/offers_service.h"
#include "game/services/meta/product_service.h"
#include "game/services/meta/reward_service.h"
#include "game/services/meta/shop_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "game/services/notifications/android_notification_service.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/ecs/worlds_service.h"
#include "korvane/events/events_service.h"
#include "korvane/scenes/scenes_service.h"
#include "korvane/tags/tags_service.h"
#include "korvane/ui/ui_service.h"

namespace game {

// A service may hold any other, but its Init may rely only on those above it.
void BindServices(IKRContainer& container) {
    // The framework
    container.Create<ServiceSettingsService>();
    container.Create<IKRScenesService, KRScenesService>();
    container.Create<IKRUIService, KRUIService>();
    container.Create<IKRTagsService, KRTagsService>();
    container.Create<IKRWorldsService, KRWorldsService>();
    container.Create<IKREventsService, KREventsService>();
    container.Create<IKRAnalyticsService, KRAnalyticsService>();
    container.Create<IKRPoolsService, EcsPoolService>();
    container.Create<IKRLocalizationService, LocalizationService>();  // It reads the save, which needs no Init.

    // The shell. The technical data hears of a pause before the notifications do.
    container.Create<ISaveService, SaveService>();
    container.Create<SettingsService>();
    container.Create<TimeService>();
    container.Create<TechService>();
    container.Create<PerformanceService>();
    container.Create<IAudioService, AudioService>();
    container.Create<IVibrationService, VibrationService>();
    container.Create<IInputService, InputService>();
    container.Create<IReviewService, ReviewService>();
    container.Create<IKRNotificationService, AndroidNotificationService>();
    container.Create<ViewsService>();
    container.Create<TutorialFadeService>();

    // What the player owns: the wallet, then comrades, gear and bonus gear, with nothing between them.
    container.Create<IItemService<int>, ItemService>();
    container.Create<KRComradeService>();
    container.Create<KRStuffService>();
    container.Create<KRBonusStuffService>();

    // The level. The mission's loot comes right after the timers.
    container.Create<IKRLevelService, KRLevelService>();
    container.Create<IKRLevelStatsService, KRLevelStatsService>();
    container.Create<PlayerService>();
    container.Create<EnemyService>();
    container.Create<BossService>();
    container.Create<VFXService>();
    container.Create<RenderingService>();
    container.Create<TutorialService>();
    container.Create<TrackableTimersService>();
    container.Create<TemporaryItemService>();

    // Rewards: advertisements, their skip item, the shop, rewards, drop chances, offers, then loot boxes.
    container.Create<ProductService>();
    container.Create<IAdsService, MediationAdsService>();
    container.Create<SkipAdsService>();
    container.Create<ShopService>();
    container.Create<RewardService>();
    container.Create<DropChanceService>();
    container.Create<OffersService>();
    container.Create<LootBoxService>();

    // Last of all: daily tasks, achievements, then the beginners' path.
    container.Create<DailyTasksService>();
    container.Create<AchievementsService>();
    container.Create<BeginnersPathService>();
    // Last: a result that a game left uncredited is credited as it starts, and counts in the tasks.
    container.Create<MissionResultService>();
}

void ConnectAnalytics(IKRContainer& container) {
    auto& analytics = container.Require<IKRAnalyticsService>();
    analytics.RegisterProvider(PerRun<KRAnalyticsProvider>());
    analytics.RegisterProvider(PerRun<EventKitAnalyticsProvider>());
    analytics.RegisterProvider(AttributionAnalyticsProvider::Instance());
    analytics.RegisterProvider(PerRun<TypedKitAnalyticsProvider>());
    analytics.Connect();
}

}  // namespace game
