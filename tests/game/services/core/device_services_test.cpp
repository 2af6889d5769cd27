/*
 * Checks the services that tie the game to its device: settings switches, vibration, play time,
 * the performance rating, store reviews and ad identifiers. The tests change a setting or a
 * simulated device state, let time pass where it matters, and read the outcome from the service,
 * the saved data or the device classes. Restart shows what was really saved, and services are
 * fetched anew after it.
 */
#include "game/services/core/settings_service.h"

#include "engine/core/time.h"
#include "engine/device/haptics.h"
#include "engine/device/store_review.h"
#include "engine/render/stage.h"
#include "game/analytics_recorder.h"
#include "game/game_test.h"
#include "game/ids/tags.h"
#include "game/services/core/performance_service.h"
#include "game/services/core/review_service.h"
#include "game/services/core/service_settings_service.h"
#include "game/services/core/tech_service.h"
#include "game/services/core/vibration_service.h"

namespace game {
namespace {

using DeviceServicesTest = GameTest;

TEST_F(DeviceServicesTest, ASwitchIsAnnouncedWhenItChangesOrIsForcedAndIsKept) {
    Scope listener;
    std::vector<bool> heard;
    SettingsService& settings = Get<SettingsService>();
    settings.HdStateChanged.Subscribe(listener, [&](bool state) { heard.push_back(state); });

    settings.SetHdState(true);
    // HD is on from the start, so the call before changes nothing and stays silent. This one
    // repeats the value too, but it is forced and gives the only true in the list.
    settings.SetHdState(true, true);
    settings.SetHdState(false);
    EXPECT_THAT(heard, testing::ElementsAre(true, false));

    Restart();
    EXPECT_FALSE(Get<SettingsService>().IsHD());
    EXPECT_TRUE(Get<SettingsService>().IsMusic());
    EXPECT_FALSE(Stage::Get().quality.shadows);
}

TEST_F(DeviceServicesTest, VibrationsKeepTheirGapAndObeyTheSwitch) {
    const auto playsAfter = [&](float seconds) {
        RunSeconds(seconds);
        const int before = Haptics::Get().PlayCount();
        Get<IVibrationService>().PlayVibro(KRTags::Vibration__EnemyDie, 0.5f);
        return Haptics::Get().PlayCount() > before;
    };
    EXPECT_TRUE(playsAfter(0));
    EXPECT_FALSE(playsAfter(0.3f));
    // Now 0.6 s have passed since the vibration that played, more than the gap of 0.5 s. The
    // refused call in between did not start the gap again, or only 0.3 s would count.
    EXPECT_TRUE(playsAfter(0.3f));
    Get<SettingsService>().SetVibrationState(false);
    // A full second is well past the gap, so only the switch can be what refuses.
    EXPECT_FALSE(playsAfter(1));
}

TEST_F(DeviceServicesTest, PlayTimeIgnoresTheTimeScaleAndIsSavedOnPauseAndOnQuit) {
    const float start = Get<TechService>().GetGameTime();
    Time::SetScale(0);
    RunSeconds(1);
    _engine->SetPaused(true);
    EXPECT_NEAR(Get<ISaveService>().Load<TechDataContainer>("TechData").GameTime, start + 1, 0.01);

    _engine->SetPaused(false);
    RunSeconds(1);
    Restart();
    // A start takes some play time of its own, the amount in start. Quitting saved start + 2, one
    // second from before the pause and one from after it, and the new start adds its own share
    // again.
    EXPECT_NEAR(Get<TechService>().GetGameTime(), 2 * start + 2, 0.01);
}

TEST_F(DeviceServicesTest, TheDeviceIsRatedOnTheFirstLaunchOnly) {
    const auto launch = [&] {
        Restart();
        // Made after the restart, so it records only what the two load times set off.
        const AnalyticsRecorder analytics;
        Get<PerformanceService>().SetLoadSceneTime(1);
        Get<PerformanceService>().SetLoadServiceTime(2);
        return analytics.events;
    };
    EXPECT_THAT(launch(), testing::ElementsAre("performance score_point=5 memory_point=1"));
    EXPECT_THAT(launch(), testing::IsEmpty());
}

TEST_F(DeviceServicesTest, AReviewIsShownOnlyOnceItIsReady) {
    IReviewService& review = Get<IReviewService>();
    Scope listener;
    review.Ready.Subscribe(listener, [&] { review.LaunchReviewFlowCoroutine(); });
    // The failure comes first: no launch may follow it, and the request after it must still
    // succeed.
    for (const bool isFailing : {true, false}) {
        StoreReview::Get().SimulateFailure(isFailing);
        review.RequestReviewInfoCoroutine();
        RunFrames(3);
        EXPECT_EQ(review.IsReady(), !isFailing);
        EXPECT_EQ(StoreReview::Get().LaunchCount(), isFailing ? 0 : 1);
    }
}

TEST_F(DeviceServicesTest, AKindOfAdNeedsItsSwitchAndAUnitForThisPlatform) {
    const auto& settings = Get<ServiceSettingsService>();
    auto& database = Get<ServiceSettingsDatabase>();
    database.useBanners = false;
    // A unit exists, but for another platform, so the lookup gives an empty identifier. The
    // service was fetched before these edits and still answers from the changed database, without
    // a restart.
    database.interstitialID = {{"Elsewhere", "far"}};
    database.attributionKey.clear();

    EXPECT_EQ(settings.GetAdID(AdType::Reward), "local");
    EXPECT_EQ(settings.GetMediationKey(), "local");
    EXPECT_FALSE(settings.IsUseAd(AdType::Banner));
    EXPECT_EQ(settings.GetAdID(AdType::Interstitial), "");
    EXPECT_EQ(settings.GetAttributionAppId(), "");
}

}  // namespace
}  // namespace game
