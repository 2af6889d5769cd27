/*
 * Declares an ad service that owns one rewarded, one interstitial and one banner ad and offers
 * them to the game through IAdsService. Each kind of ad has its own setup method and its own
 * handlers for what the kit reports, and some of these handlers do no more than raise a signal for
 * the game. The state that callers ask about is kept in plain fields, so reading it never waits
 * for the kit. Retries and subscriptions hang on the object's lifetime, which Dispose renews.
 */
#pragma once

#include <memory>

#include "engine/core/task.h"
#include "engine/device/ad_kit.h"
#include "game/services/ads/ads_service.h"
#include "game/services/core/saved.h"

namespace korvane {
class IKRAnalyticsService;
}

namespace game {

class IKRLevelService;
class ProductService;
class ServiceSettingsService;
class TechService;

/// Keeps one ad of each kind loaded from the ad kit, retrying without limit, and reports unrewarded impressions.
class MediationAdsService final : public IAdsService {
public:
    MediationAdsService();

    // Declared in this class, unlike the other signals its handlers raise, so a listener needs
    // this type and not just IAdsService.
    Signal<> BannerAdsDisplayed;

    void Show(AdType adType, std::string_view placement) override;
    void Hide(AdType adType) override;
    bool IsAdReady(AdType adType) const override;
    void ShowCmpFlow() override;
    // Answers from the copy in force, not from the saved flag, so the two can differ during the
    // frame in which the grant is made.
    bool IsNoAds() const override { return _isNoAdsInForce; }
    void TakeNoAds() override;
    bool IsGDPR() const override;

    bool IsInitialized() const override { return _isInitialized; }
    // There is no value in between: it jumps from 0 to 1 when either flag is set. A start without
    // ads counts as loaded too, so whoever waits for 1 is not held up by an empty key or a failed
    // attempt.
    float GetLoadValue() const override { return _isInitialized || _startsWithoutAds ? 1 : 0; }
    /// As AdInfo has it; 0 until a banner has loaded.
    float GetBannerAdHeight() const { return _bannerAdHeight; }

    /// Stops listening to the kit and retrying, as destruction does.
    void Dispose() { RenewLifetime(); }

private:
    void Init() override;
    void StartKit(const std::string& key);
    void SdkInitializationCompletedEvent();
    // The error comes by value because a coroutine keeps its parameters in its own frame; a
    // reference could outlive its object once the task is suspended.
    Task<> SdkInitializationFailedEvent(AdError error);
    void ImpressionDataReadyEvent(const AdImpression& impression);
    Task<> RefreshNoAds();

    // `ad` is borrowed: the unique_ptr members below keep ownership of both full-screen ads.
    void ShowFullScreen(AdType adType, FullScreenAd* ad, std::string_view placement);
    void ShowBanner();

    void InitializeInterstitialAds();
    void LoadInterstitial();
    void OnInterstitialLoadedEvent(const AdInfo& info);
    Task<> OnInterstitialLoadFailedEvent(AdError error);
    void OnInterstitialDisplayedEvent() { InterstitialAdsDisplayed.Raise(); }
    void OnInterstitialAdFailedToDisplayEvent();
    void OnInterstitialHiddenEvent(const AdInfo& info);

    void InitializeRewardedAds();
    void LoadRewarded();
    void OnRewardedAdLoadedEvent(const AdInfo& info);
    Task<> OnRewardedAdLoadFailedEvent();
    void OnRewardedAdDisplayedEvent(const AdInfo& info);
    void OnRewardedAdFailedToDisplayEvent(const AdInfo& info, const AdError& error);
    void OnRewardedAdReceivedRewardEvent(const AdInfo& info);
    void OnRewardedAdHiddenEvent(const AdInfo& info);

    void InitializeBannerAds();
    void OnBannerAdLoadedEvent(const AdInfo& info);
    Task<> OnBannerAdLoadFailedEvent(AdError error);
    void OnBannerAdClickedEvent() { BannerAdsClicked.Raise(); }
    void OnBannerAdCollapsedEvent() { BannerAdsCollapsed.Raise(); }
    void OnBannerAdExpandedEvent() { BannerAdsExpanded.Raise(); }
    void OnBannerAdsDisplayed() { BannerAdsDisplayed.Raise(); }

    KRInject<ISaveService> _saveService;
    KRInject<IKRAnalyticsService> _analyticsService;
    KRInject<ServiceSettingsService> _serviceSettingsService;
    KRInject<TechService> _techService;
    KRInject<IKRLevelService> _levelService;
    KRInject<ProductService> _productService;

    std::unique_ptr<FullScreenAd> _rewardedAd;
    std::unique_ptr<BannerAd> _bannerAd;
    std::unique_ptr<FullScreenAd> _interstitialAd;
    float _bannerAdHeight = 0;
    bool _isInitialized = false;
    bool _startsWithoutAds = false;  ///< The key is empty, or an attempt has failed.
    bool _isBannerLoaded = false;    ///< Ever.
    bool _isBannerRequested = false;
    Saved<bool> _noAds{std::string(kNoAdsKey), false};
    bool _isNoAdsInForce = false;  ///< `_noAds` as it stood at the end of the frame of its grant.
};

}  // namespace game
