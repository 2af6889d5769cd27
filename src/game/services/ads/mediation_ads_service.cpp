/*
 * Runs the game's ads on AdKit and turns the kit's callbacks into the signals of IAdsService. Init
 * starts the kit, and its success callback creates the ads and loads those in use. From then on
 * the callbacks of the full-screen ads keep the loading going: at once after an ad closes or fails
 * to display, after a delay when a load fails. Two flags steer what is seen: _isNoAdsInForce,
 * which stops everything in Show but rewarded ads, and _isBannerRequested, which remembers across
 * a banner's reload whether it is wanted.
 */
#include "game/services/ads/mediation_ads_service.h"

#include "engine/core/text.h"
#include "engine/core/wait.h"
#include "engine/device/consent_kit.h"
#include "engine/device/device.h"
#include "game/services/analytics/ads_events.h"
#include "game/services/core/service_settings_service.h"
#include "game/services/core/tech_service.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/product_service.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/core/debug.h"

namespace game {
namespace {

constexpr float kInitializationRetryDelay = 10;  // scaled seconds
constexpr float kLoadRetryDelay = 5;             // scaled seconds

}  // namespace

MediationAdsService::MediationAdsService()
    : _saveService(*this),
      _analyticsService(*this),
      _serviceSettingsService(*this),
      _techService(*this),
      _levelService(*this),
      _productService(*this) {}

// Starting

void MediationAdsService::Init() {
    _noAds.Load(*_saveService);
    // Show reads the copy in _isNoAdsInForce, not the saved flag, so a restored save has to
    // refresh the copy too.
    _noAds.OnRestored([this] { _isNoAdsInForce = *_noAds; });
    _isNoAdsInForce = *_noAds;
    _productService->ProductGranted.Subscribe(*this, [this](const KRProduct&, bool isGranted) {
        if (isGranted) RefreshNoAds();
    });

    const std::string key = _serviceSettingsService->GetMediationKey();
    // Without a key the kit is never started: no ad object is created, IsAdReady stays false, and
    // Show raises its signal without showing an ad.
    if (!key.empty()) return StartKit(key);
    _startsWithoutAds = true;
    KRDebug::LogError("[ADS] Can't init SDK with empty key!");
}

void MediationAdsService::StartKit(const std::string& key) {
    AdKit& kit = AdKit::Get();
    if (KRDebug::IsDebug()) kit.SetMetadata("is_test_suite", "enable");
    // The handlers are attached before Initialize, so that its outcome is heard however early it
    // comes. They stay attached for the retries, which call Initialize alone.
    kit.InitializationSucceeded.Subscribe(*this, &MediationAdsService::SdkInitializationCompletedEvent);
    kit.InitializationFailed.Subscribe(*this, &MediationAdsService::SdkInitializationFailedEvent);
    kit.ImpressionDataReady.Subscribe(*this, &MediationAdsService::ImpressionDataReadyEvent);
    kit.SetAdaptersDebug(KRDebug::IsDebug());
    kit.Initialize(key);
    if (KRDebug::IsDebug()) kit.ValidateIntegration();
}

// The full-screen ads are created even if the settings turn them off; their initialisers then
// neither subscribe nor load. The banner is created only if it is in use, hence the null test
// before hiding it. _isInitialized is set last, once Hide and the consent calls may rely on the
// rest.
void MediationAdsService::SdkInitializationCompletedEvent() {
    AdKit& kit = AdKit::Get();
    if (KRDebug::IsDebug()) kit.LaunchTestSuite();
    _interstitialAd = kit.CreateInterstitial(_serviceSettingsService->GetAdID(AdType::Interstitial));
    _rewardedAd = kit.CreateRewarded(_serviceSettingsService->GetAdID(AdType::Reward));
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
    if (_bannerAd) _bannerAd->Hide();
    _isInitialized = true;
    KRDebug::Log("[ADS] Sdk Initialized");
}

// Each failure leads to one more attempt after the delay, without a limit on their number. A later
// success goes through the usual completion handler and sets _isInitialized.
Task<> MediationAdsService::SdkInitializationFailedEvent(AdError error) {
    KRDebug::LogError("[ADS] Sdk Initialization Failed {0}: {1}", error.code, error.message);
    _isInitialized = false;
    _startsWithoutAds = true;
    co_await Delay(kInitializationRetryDelay);
    AdKit::Get().Initialize(_serviceSettingsService->GetMediationKey());
}

// Showing

void MediationAdsService::Show(AdType adType, std::string_view placement) {
    // Rewarded ads are handled before the no-ads test, so owning no-ads does not block them.
    if (adType == AdType::Reward) return ShowFullScreen(adType, _rewardedAd.get(), placement);
    if (_isNoAdsInForce) return;
    if (adType == AdType::Interstitial) return ShowFullScreen(adType, _interstitialAd.get(), placement);
    if (adType == AdType::Banner) ShowBanner();
}

// The ad may be null, as it is before the kit has started. IsAdReady covers that case, so the
// pointer is used only when it is set: a rewarded ad asked for too early raises AdsShown with
// false and ends there.
void MediationAdsService::ShowFullScreen(AdType adType, FullScreenAd* ad, std::string_view placement) {
    const bool isReady = IsAdReady(adType);
    AdsShown.Raise(adType, isReady);
    if (isReady) ad->Show(placement);
}

void MediationAdsService::ShowBanner() {
    // Noted even when no banner is ready, so that a banner created by the retry after a failed
    // load is not hidden again.
    _isBannerRequested = true;
    AdsShown.Raise(AdType::Banner, true);
    if (IsAdReady(AdType::Banner)) _bannerAd->Show();
}

void MediationAdsService::Hide(AdType adType) {
    // The request is dropped before the initialisation test, so that a Hide that comes early still
    // counts.
    if (adType == AdType::Banner) _isBannerRequested = false;
    if (!_isInitialized) return AdsHidden.Raise(adType, false);
    // Full-screen ads are left alone without a signal; any value that is none of the three types
    // fails on the next line.
    if (adType == AdType::Interstitial || adType == AdType::Reward) return;
    if (adType != AdType::Banner) Fail("adType is out of range: {}", static_cast<int>(adType));
    if (_bannerAd) _bannerAd->Hide();
    AdsHidden.Raise(AdType::Banner, true);
}

bool MediationAdsService::IsAdReady(AdType adType) const {
    switch (adType) {
        case AdType::Reward: return _rewardedAd && _rewardedAd->IsReady();
        case AdType::Interstitial: return _interstitialAd && _interstitialAd->IsReady();
        // One successful load is enough for the banner; after that its readiness follows the
        // network.
        case AdType::Banner: return _bannerAd && _isBannerLoaded && Device::Get().IsNetworkReachable();
    }
    return false;
}

Task<> MediationAdsService::RefreshNoAds() {
    // Waits for the end of the frame, so that a no-ads flag set by another listener of the same
    // grant is already there when it is read.
    co_await EndOfFrame();
    _isNoAdsInForce = *_noAds;
    if (_isNoAdsInForce) Hide(AdType::Banner);
}

void MediationAdsService::TakeNoAds() {
    _noAds.Set(true);
    // Also drops the banner request, so a banner that is just being reloaded comes back hidden.
    Hide(AdType::Banner);
}

// Sorts impressions by a part of the format's name, in any letter case: "Rewarded" is left out,
// "BANNER" counts as a banner, and a format with neither "rew" nor "ban" counts as an
// interstitial. Each one that is not left out sends two events.
void MediationAdsService::ImpressionDataReadyEvent(const AdImpression& impression) {
    KRDebug::Log("[ADS] Impression Data Ready All Data: {0}", impression.allData);
    if (ContainsIgnoringCase(impression.format, "rew")) return;  // The reward service reports it, once it is earned.

    const AdType adType = ContainsIgnoringCase(impression.format, "ban") ? AdType::Banner : AdType::Interstitial;
    _analyticsService->SendCustomAnalyticsEvent(VideoAdsWatchAnalyticsEvent(adType, impression.placement, "watched",
                                                                            _techService->IsInternetReachabilityInt(),
                                                                            _levelService->GetCurrentMission()));
    _analyticsService->SendCustomAnalyticsEvent(AdsWatchAnalyticsEvent());
}

// Consent

bool MediationAdsService::IsGDPR() const {
    // Before initialisation the answer is false whatever the consent status is, so an early false
    // is not final.
    if (!_isInitialized) return false;
    const PrivacyOptionsRequirement status = ConsentKit::Get().PrivacyOptions();
    KRDebug::LogWarning("[ADS] GDPR status: {0}", EnumName(status));
    return status == PrivacyOptionsRequirement::Required;
}

void MediationAdsService::ShowCmpFlow() {
    if (!_isInitialized) return;
    ConsentKit::Get().ShowPrivacyOptionsForm({*this, [](const std::optional<std::string>& error) {
                                                  KRDebug::Log("[ADS] CMP Flow Error: {0}", error.value_or(""));
                                              }});
}

// Interstitials

void MediationAdsService::InitializeInterstitialAds() {
    if (!_serviceSettingsService->IsUseAd(AdType::Interstitial)) return;
    FullScreenAd& ad = *_interstitialAd;
    ad.Loaded.Subscribe(*this, &MediationAdsService::OnInterstitialLoadedEvent);
    ad.LoadFailed.Subscribe(*this, &MediationAdsService::OnInterstitialLoadFailedEvent);
    ad.Displayed.Subscribe(*this, &MediationAdsService::OnInterstitialDisplayedEvent);
    ad.DisplayFailed.Subscribe(*this, &MediationAdsService::OnInterstitialAdFailedToDisplayEvent);
    ad.Clicked.Subscribe(*this, [this] { InterstitialAdsClicked.Raise(); });
    ad.Closed.Subscribe(*this, &MediationAdsService::OnInterstitialHiddenEvent);
    // Comes after the subscriptions, so that the result of the first load is heard. Later loads
    // reuse the same ad object and its handlers.
    LoadInterstitial();
}

void MediationAdsService::LoadInterstitial() {
    _interstitialAd->Load();
    KRDebug::Log("[ADS] Call Load Interstitial");
}

void MediationAdsService::OnInterstitialLoadedEvent(const AdInfo& info) {
    KRDebug::Log("[ADS] Interstitial On Ad Ready With AdInfo {0}", info.description);
    InterstitialAdsLoaded.Raise();
}

// Listeners hear of the failure at once; the next load waits for the delay. If that one fails as
// well, this handler runs again, so the attempts go on until an ad loads.
Task<> MediationAdsService::OnInterstitialLoadFailedEvent(AdError error) {
    KRDebug::Log("[ADS]Interstitial On Ad Load Failed With Error {0}", error.message);
    InterstitialAdsFailedToLoad.Raise();
    co_await Delay(kLoadRetryDelay);
    LoadInterstitial();
}

void MediationAdsService::OnInterstitialAdFailedToDisplayEvent() {
    InterstitialAdsFailedToDisplay.Raise();
    // The failed ad is replaced here, as OnInterstitialHiddenEvent does after one that was shown.
    LoadInterstitial();
}

void MediationAdsService::OnInterstitialHiddenEvent(const AdInfo& info) {
    KRDebug::Log("[ADS] Interstitial On Ad Closed Event {0}", info.description);
    InterstitialAdsHidden.Raise();
    LoadInterstitial();
}

// Rewarded ads

void MediationAdsService::InitializeRewardedAds() {
    if (!_serviceSettingsService->IsUseAd(AdType::Reward)) return;
    FullScreenAd& ad = *_rewardedAd;
    ad.Loaded.Subscribe(*this, &MediationAdsService::OnRewardedAdLoadedEvent);
    ad.LoadFailed.Subscribe(*this, &MediationAdsService::OnRewardedAdLoadFailedEvent);
    ad.Displayed.Subscribe(*this, &MediationAdsService::OnRewardedAdDisplayedEvent);
    ad.DisplayFailed.Subscribe(*this, &MediationAdsService::OnRewardedAdFailedToDisplayEvent);
    ad.Clicked.Subscribe(*this, [this] { RewardedAdsClicked.Raise(); });
    ad.RewardGranted.Subscribe(*this, &MediationAdsService::OnRewardedAdReceivedRewardEvent);
    ad.Closed.Subscribe(*this, &MediationAdsService::OnRewardedAdHiddenEvent);
    LoadRewarded();
}

void MediationAdsService::LoadRewarded() {
    _rewardedAd->Load();
    KRDebug::Log("[ADS] Call Load Reward");
}

void MediationAdsService::OnRewardedAdLoadedEvent(const AdInfo& info) {
    KRDebug::Log("[ADS] Rewarded Ad Loaded {0}", info.description);
    RewardedAdsLoaded.Raise();
}

// Keeps trying in the same way as the interstitial, one delayed load for each failure.
Task<> MediationAdsService::OnRewardedAdLoadFailedEvent() {
    KRDebug::Log("[ADS] Rewarded Ad Load Failed ");
    RewardedAdsFailedToLoaded.Raise();
    co_await Delay(kLoadRetryDelay);
    LoadRewarded();
}

void MediationAdsService::OnRewardedAdDisplayedEvent(const AdInfo& info) {
    // Logs 0 when the kit gives no revenue for the ad.
    KRDebug::Log("{0}", info.revenue.value_or(0));
    KRDebug::Log("[ADS] Rewarded OnAdDisplayed With AdInfo {0}", info.description);
    RewardedAdsDisplayed.Raise();
}

void MediationAdsService::OnRewardedAdFailedToDisplayEvent(const AdInfo& info, const AdError&) {
    KRDebug::Log("[ADS] Rewarded OnAdDisplayFailed {0}", info.description);
    RewardedAdsFailedToDisplayed.Raise();
    LoadRewarded();
}

// Only passes the reward on. The next load is left to the handler for closing, which runs whether
// or not a reward was earned.
void MediationAdsService::OnRewardedAdReceivedRewardEvent(const AdInfo& info) {
    KRDebug::Log("[ADS] Ad Rewarded {0}", info.description);
    RewardedAdsCompleted.Raise();
}

void MediationAdsService::OnRewardedAdHiddenEvent(const AdInfo& info) {
    KRDebug::Log("[ADS] Rewarded OnAdClosed {0}", info.description);
    RewardedAdsHidden.Raise();
    LoadRewarded();
}

// The banner

void MediationAdsService::InitializeBannerAds() {
    if (!_serviceSettingsService->IsUseAd(AdType::Banner)) return;
    // Every call makes a new banner and subscribes to it afresh, unlike the full-screen ads,
    // because a banner that failed to load is destroyed.
    _bannerAd = AdKit::Get().CreateBanner(_serviceSettingsService->GetAdID(AdType::Banner));
    _bannerAd->Loaded.Subscribe(*this, &MediationAdsService::OnBannerAdLoadedEvent);
    _bannerAd->LoadFailed.Subscribe(*this, &MediationAdsService::OnBannerAdLoadFailedEvent);
    _bannerAd->Clicked.Subscribe(*this, &MediationAdsService::OnBannerAdClickedEvent);
    _bannerAd->Collapsed.Subscribe(*this, &MediationAdsService::OnBannerAdCollapsedEvent);
    _bannerAd->Expanded.Subscribe(*this, &MediationAdsService::OnBannerAdExpandedEvent);
    _bannerAd->Displayed.Subscribe(*this, &MediationAdsService::OnBannerAdsDisplayed);
    _bannerAd->Load();
}

void MediationAdsService::OnBannerAdLoadedEvent(const AdInfo& info) {
    KRDebug::Log("[ADS] Banner LoadedEvent With AdInfo {0}", info.description);
    _bannerAdHeight = info.height;
    // Set before the signal, so a listener that calls Show from it finds the banner loaded.
    _isBannerLoaded = true;
    BannerAdsLoaded.Raise();
}

Task<> MediationAdsService::OnBannerAdLoadFailedEvent(AdError error) {
    KRDebug::Log("[ADS] I got BannerLoadFailedEvent With AdInfo {0}", error.message);
    // A failure after a successful load concerns only a newer ad; the banner that is there is
    // kept, and no signal is raised.
    if (_isBannerLoaded) co_return;

    // The local keeps the object alive until this coroutine ends. Meanwhile _bannerAd is null, so
    // during the wait IsAdReady gives false and Hide skips the banner but still records the wish.
    const std::unique_ptr<BannerAd> failed = std::move(_bannerAd);  // It is still inside its own callback.
    failed->Destroy();
    BannerAdsFailedToLoad.Raise();

    co_await Delay(kLoadRetryDelay);
    InitializeBannerAds();
    // Both flags are read after the wait, since they may have changed during it: a Hide two
    // seconds into the five clears the request, and the new banner is hidden here.
    if (!_isBannerRequested || _isNoAdsInForce) _bannerAd->Hide();
    KRDebug::Log("[ADS] I try to load banner again");
}

}  // namespace game
