#pragma once

#include <string_view>

#include "engine/core/signal.h"
#include "game/model/settings/ad_type.h"
#include "korvane/core/service.h"

namespace game {

/// Interstitials, rewarded ads and one banner. It may never become initialised, so nothing should wait for that;
/// its load value reaches 1 either way.
class IAdsService : public IKRService, public IKRInitializable, public IKRLoader {
public:
    /// The saved flag that ends interstitials and the banner. It is read again after every product grant.
    static constexpr std::string_view kNoAdsKey = "NO_ADS_ENABLE";

    /// Whether the ad was ready. For the banner it is always true.
    Signal<AdType, bool> AdsShown;
    /// False before the service is initialised.
    Signal<AdType, bool> AdsHidden;

    Signal<> BannerAdsLoaded;
    /// Only while no banner has ever loaded.
    Signal<> BannerAdsFailedToLoad;
    Signal<> BannerAdsClicked;
    Signal<> BannerAdsExpanded;
    Signal<> BannerAdsCollapsed;

    Signal<> InterstitialAdsLoaded;
    Signal<> InterstitialAdsFailedToLoad;
    Signal<> InterstitialAdsDisplayed;
    Signal<> InterstitialAdsFailedToDisplay;
    Signal<> InterstitialAdsClicked;
    Signal<> InterstitialAdsHidden;

    Signal<> RewardedAdsLoaded;
    Signal<> RewardedAdsFailedToLoaded;
    Signal<> RewardedAdsDisplayed;
    /// Neither of the last two follows it.
    Signal<> RewardedAdsFailedToDisplayed;
    Signal<> RewardedAdsClicked;
    Signal<> RewardedAdsHidden;
    /// The reward is earned. It comes before RewardedAdsHidden.
    Signal<> RewardedAdsCompleted;

    /// Of an ad that is not ready nothing is heard but AdsShown. With no-ads owned only rewarded ads show.
    virtual void Show(AdType adType, std::string_view placement) = 0;
    /// Only the banner can be hidden.
    virtual void Hide(AdType adType) = 0;
    virtual bool IsAdReady(AdType adType) const = 0;

    /// Opens the privacy options form.
    virtual void ShowCmpFlow() = 0;
    virtual bool IsNoAds() const = 0;
    /// From now on only rewarded ads show; saved at once, and the banner is hidden.
    virtual void TakeNoAds() = 0;
    /// Whether the player must be offered that form.
    virtual bool IsGDPR() const = 0;
};

}  // namespace game
