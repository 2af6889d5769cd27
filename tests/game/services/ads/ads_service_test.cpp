/*
 * Drives the ads service against the local ad kit, which can be told to fail, and checks what the
 * player sees, what signals are raised and which events are reported. The fixture turns the
 * signals into short texts in one list, so a test compares their order as well as their content;
 * reading the list also empties it. Time is run in steps around the two seconds of an ad, the five
 * of a load retry and the ten of an initialisation retry.
 */
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/local/ad_panel.h"
#include "engine/ui/button.h"
#include "game/game_test.h"
#include "game/ids/products.h"
#include "game/ids/tags.h"
#include "game/sent_events.h"
#include "game/services/ads/mediation_ads_service.h"
#include "game/services/ads/skip_ads_service.h"
#include "game/services/core/save_service.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/product_service.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Failure = LocalAdKit::Failure;

class AdsTest : public GameTest {
protected:
    AdsTest() {
        RunFrames();  // The banner loads.
        // Listening starts only after that frame, so its signals stay out of the list.
        Listen();
    }

    static MediationAdsService& Ads() { return Get<MediationAdsService>(); }
    static LocalAdKit& Kit() { return LocalKits::Get().ads; }

    void RestartWith(Failure failure) {
        // Set inside the restart, so the failure is already in force when the service first calls
        // the kit.
        Restart([&] { Kit().SimulateFailure(failure); });
        // The restart brings a new service, whose signals nobody has subscribed to yet.
        Listen();
    }

    /// What the service has raised since the last call.
    std::vector<std::string> Heard() { return std::exchange(_heard, {}); }

    static void GrantNoAds() {
        Get<ISaveService>().Save(IAdsService::kNoAdsKey, true);
        Get<ProductService>().Grant(KRProducts::No_Ads);
    }

private:
    void Listen() {
        const auto note = [this](Signal<>& signal, const char* name) {
            signal.Subscribe(_scope, [this, name] { _heard.emplace_back(name); });
        };
        const auto noteWithType = [this](Signal<AdType, bool>& signal, const char* name) {
            signal.Subscribe(_scope, [this, name](AdType type, bool outcome) {
                _heard.push_back(fmt::format("{} {} {}", name, EnumName(type), outcome));
            });
        };
        // Only these two lines name the type of ad. The ones below share "closed" and "not
        // displayed" between rewarded and interstitial ads, so a test can treat both alike.
        noteWithType(Ads().AdsShown, "shown");
        noteWithType(Ads().AdsHidden, "hidden");
        note(Ads().RewardedAdsCompleted, "completed");
        note(Ads().RewardedAdsHidden, "closed");
        note(Ads().InterstitialAdsHidden, "closed");
        note(Ads().RewardedAdsFailedToDisplayed, "not displayed");
        note(Ads().InterstitialAdsFailedToDisplay, "not displayed");
        note(Ads().BannerAdsFailedToLoad, "no banner");
    }

    Scope _scope;
    std::vector<std::string> _heard;
};

TEST_F(AdsTest, ARewardedAdStopsGameTimeForTwoSecondsThenPaysAndReloads) {
    const float start = Time::Elapsed();
    Ads().Show(AdType::Reward, "revive");
    // Just short of the two seconds: the ad is still up, game time stands still and no reward has
    // been paid.
    RunSeconds(1.9f);
    EXPECT_THAT(Heard(), ElementsAre("shown Reward true"));
    EXPECT_EQ(Time::Elapsed(), start);
    EXPECT_FALSE(Ads().IsAdReady(AdType::Reward));

    // This makes 2.1 seconds in all. The reward must come before the closing, and the next ad is
    // already loaded.
    RunSeconds(0.2f);
    EXPECT_THAT(Heard(), ElementsAre("completed", "closed"));
    EXPECT_GT(Time::Elapsed(), start);
    EXPECT_TRUE(Ads().IsAdReady(AdType::Reward));
    EXPECT_THAT(SentEvents("video_ads"), testing::SizeIs(1));  // The reward service reports it, and nobody else.
}

TEST_F(AdsTest, ClosingEarlyForfeitsTheReward) {
    Ads().Show(AdType::Reward, "revive");
    RunSeconds(1);
    // A weak handle, so it can show below that the panel was destroyed.
    const Ref<AdPanel> panel = Kit().Panel();
    const Vec3 close = panel->GetObject().GetComponentInChildren<Button>()->GetObject().Position();
    // A click needs both the press and the release.
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        InputDevice::Push({phase, Vec2(close) - Vec2(10, 10)});  // Its pivot is its top right corner.
    }
    RunFrames(2);
    // No "completed" stands between the two, which is how the lost reward shows.
    EXPECT_THAT(Heard(), ElementsAre("shown Reward true", "closed"));
    EXPECT_FALSE(panel);
    EXPECT_GT(Time::Delta(), 0);
}

TEST_F(AdsTest, UnrewardedImpressionsAreReportedByTheirFormat) {
    Ads().Show(AdType::Interstitial, "ad_on_mission_end");
    RunSeconds(2.1f);
    EXPECT_THAT(Heard(), ElementsAre("shown Interstitial true", "closed"));

    Device::Get().SimulateNetwork(false);
    // Raised by hand while offline. The rewarded one must leave no entry here, and the banner's
    // must carry connection 0 and an empty placement.
    for (const char* format : {"REWARDED_VIDEO", "BANNER"}) Kit().ImpressionDataReady.Raise({.format = format});
    const auto watched = [](const char* type, const char* placement, int connection) {
        return fmt::format(
            R"(video_ads_watch {{"ad_type":"{}","placement":"{}","result":"watched","connection":{},"level_number":{}}})",
            type, placement, connection, Get<IKRLevelService>().GetCurrentMission());
    };
    EXPECT_THAT(SentEvents("video_ads"),
                ElementsAre(watched("Interstitial", "ad_on_mission_end", 1), watched("Banner", "", 0)));
    EXPECT_THAT(SentEvents("ads_watch"), ElementsAre("ads_watch", "ads_watch"));
}

TEST_F(AdsTest, TheBannerShowsOnlyWhenAskedAndOnline) {
    EXPECT_FALSE(Kit().IsBannerShown());
    EXPECT_EQ(Ads().GetBannerAdHeight(), 50);

    Device::Get().SimulateNetwork(false);
    // The request counts as shown even offline, which is why the list below has two "shown" lines
    // although the banner appeared once.
    Ads().Show(AdType::Banner, "");
    EXPECT_FALSE(Kit().IsBannerShown());

    Device::Get().SimulateNetwork(true);
    Ads().Show(AdType::Banner, "");
    Kit().LatestBanner()->LoadFailed.Raise({});  // After a success it changes nothing.
    EXPECT_TRUE(Kit().IsBannerShown());

    // Hiding an ad that is not up raises nothing.
    Ads().Hide(AdType::Reward);
    Ads().Hide(AdType::Banner);
    EXPECT_FALSE(Kit().IsBannerShown());
    EXPECT_THAT(Heard(), ElementsAre("shown Banner true", "shown Banner true", "hidden Banner true"));
    // A number outside the enum is refused with an error that names the argument.
    EXPECT_THAT(test::ThrownBy([] { Ads().Hide(static_cast<AdType>(7)); }), HasSubstr("adType"));
}

TEST_F(AdsTest, NoAdsLeavesOnlyRewardedAdsFromTheEndOfTheFrameOfItsGrant) {
    Ads().Show(AdType::Banner, "");
    GrantNoAds();
    // The grant takes effect at the end of the frame, so nothing has changed yet.
    EXPECT_FALSE(Ads().IsNoAds());
    RunFrames();
    EXPECT_TRUE(Ads().IsNoAds());
    EXPECT_FALSE(Kit().IsBannerShown());

    // Drops what the banner raised so far, to leave only the answers to the loop below.
    Heard();
    for (const AdType type : EnumValues<AdType>()) Ads().Show(type, "");
    EXPECT_THAT(Heard(), ElementsAre("shown Reward true"));
}

TEST_F(AdsTest, WithAnEmptyKeyTheGameLoadsAndNoAdsIsStillKnown) {
    const auto withoutKey = [] { Provide("databases/service_settings", R"({"type": "ServiceSettingsDatabase"})"); };
    Restart(withoutKey);
    GrantNoAds();
    // Longer than the ten seconds between tries, so a kit that was being retried would have had
    // its chance.
    RunSeconds(11, 0.1f);
    EXPECT_TRUE(Ads().IsNoAds());

    // The second start has only the save to learn of the purchase from.
    Restart(withoutKey);
    EXPECT_TRUE(Ads().IsNoAds());
    // Loading counts as finished although the kit was never started, so the game does not wait for
    // ads.
    EXPECT_EQ(Ads().GetLoadValue(), 1);
    EXPECT_FALSE(Ads().IsInitialized());
    EXPECT_EQ(Kit().GetRequests().initializations, 0);
}

TEST_F(AdsTest, AFailingKitLetsTheGameLoadAndIsTriedEveryTenSeconds) {
    RestartWith(Failure::Initialization);
    EXPECT_EQ(Ads().GetLoadValue(), 1);
    Ads().Show(AdType::Reward, "");
    Ads().Hide(AdType::Reward);
    EXPECT_THAT(Heard(), ElementsAre("shown Reward false", "hidden Reward false"));

    // Tries come at about 0, 10 and 20 seconds, so 19 seconds hold two. The 2 seconds further down
    // reach the third, which succeeds.
    RunSeconds(19, 0.1f);
    EXPECT_EQ(Kit().GetRequests().initializations, 2);
    EXPECT_FALSE(Ads().IsInitialized());

    Kit().SimulateFailure(Failure::None);
    RunSeconds(2, 0.1f);
    EXPECT_TRUE(Ads().IsInitialized());
    EXPECT_TRUE(Ads().IsAdReady(AdType::Reward));
}

TEST_F(AdsTest, FailedLoadsAreRetriedAfterFiveSeconds) {
    RestartWith(Failure::Load);
    RunFrames();
    Heard();                 // The first failure may come before or after the end of the start-up.
    // Retries fall at about 5 and 10 seconds. The failure is lifted at 5.2, after the first; 5.2 +
    // 4.2 = 9.4 is still before the second, and 1.5 more is past it.
    RunSeconds(5.2f, 0.1f);  // The first retry fails too.
    Kit().SimulateFailure(Failure::None);
    RunSeconds(4.2f, 0.1f);
    for (const AdType type : EnumValues<AdType>()) EXPECT_FALSE(Ads().IsAdReady(type));
    RunSeconds(1.5f, 0.1f);
    for (const AdType type : EnumValues<AdType>()) EXPECT_TRUE(Ads().IsAdReady(type));
    // Exactly one, from the retry that failed, since the earlier ones were dropped above.
    EXPECT_THAT(Heard(), ElementsAre("no banner"));
    // A banner that has loaded stays hidden until somebody asks for it.
    EXPECT_FALSE(Kit().IsBannerShown());
}

TEST_F(AdsTest, AReplacementBannerAppearsOnlyIfItIsStillWanted) {
    const auto isShownAfter = [this](FunctionRef<void()> meanwhile) {
        RestartWith(Failure::Load);
        RunFrames();
        Kit().SimulateFailure(Failure::None);
        // Asked for while no banner is loaded, so the wish must be remembered until the retry at
        // five seconds, which the six below include.
        Ads().Show(AdType::Banner, "");
        meanwhile();
        RunSeconds(6, 0.1f);
        return Kit().IsBannerShown();
    };
    EXPECT_TRUE(isShownAfter([] {}));
    EXPECT_FALSE(isShownAfter([] { Ads().Hide(AdType::Banner); }));
    // Must come last: the grant is saved, and a later restart would still have it.
    EXPECT_FALSE(isShownAfter([] { GrantNoAds(); }));
}

TEST_F(AdsTest, AnAdThatFailsToDisplayIsLoadedAgain) {
    Kit().SimulateFailure(Failure::Display);
    for (const AdType type : {AdType::Interstitial, AdType::Reward}) {
        Ads().Show(type, "");
        RunFrames();
        // The ad is first reported as shown and only then as failed.
        EXPECT_THAT(Heard(), ElementsAre(HasSubstr("true"), "not displayed"));
        EXPECT_TRUE(Ads().IsAdReady(type));
        // The failed ad must not leave game time stopped.
        EXPECT_GT(Time::Delta(), 0);
    }
}

TEST_F(AdsTest, PrivacyOptionsNeedAConsentRegionAndAnInitialisedKit) {
    const auto askIn = [](ConsentStatus status) {
        LocalConsentKit& consent = LocalKits::Get().consent;
        consent.SimulateStatus(status);
        // The simulated status is asked for anew, so the service sees the change.
        consent.RequestUpdate({});
        return Ads().IsGDPR();
    };
    EXPECT_FALSE(askIn(ConsentStatus::NotRequired));
    EXPECT_TRUE(askIn(ConsentStatus::Obtained));
    Ads().ShowCmpFlow();
    EXPECT_EQ(LocalKits::Get().consent.FormCount(), 1);

    RestartWith(Failure::Initialization);
    // The same status that was enough above is not while the kit has failed to initialise, and no
    // form opens either.
    EXPECT_FALSE(askIn(ConsentStatus::Obtained));
    Ads().ShowCmpFlow();
    EXPECT_EQ(LocalKits::Get().consent.FormCount(), 0);
}

TEST_F(AdsTest, ASkipItemIsSpentOnce) {
    auto& wallet = Get<IItemService<int>>();
    auto& skip = Get<SkipAdsService>();
    // Adds the difference, so the wallet holds exactly one whatever it had: with 3 it adds -2.
    wallet.Add(KRTags::Items__Passlets, 1 - wallet.Get(KRTags::Items__Passlets));
    EXPECT_TRUE(skip.CanSkip());
    // This call spends the item, while the one before it only asks.
    EXPECT_TRUE(skip.IsSkip("revive"));
    EXPECT_FALSE(skip.CanSkip());
    EXPECT_FALSE(skip.IsSkip("revive"));
    EXPECT_EQ(wallet.Get(KRTags::Items__Passlets), 0);
    // One event for two calls, as the refused one reports nothing.
    EXPECT_THAT(SentEvents("use_passlets"), ElementsAre(HasSubstr(R"({"placement":"revive","level_number":)")));
}

}  // namespace
}  // namespace game
