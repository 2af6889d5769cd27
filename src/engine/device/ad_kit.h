#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace engine {

struct AdError {
    int code = 0;
    std::string message;
};

struct AdInfo {
    std::string description;  ///< For logs.
    std::optional<double> revenue;
    float height = 0;  ///< Of a banner, in the units of a canvas.
};

/// One ad that the player has been shown.
struct AdImpression {
    std::string format;  ///< Such as "banner", "interstitial" or "rewarded".
    std::string placement;
    std::optional<double> revenue;  ///< US dollars.
    std::string network;
    std::string unitId;
    std::string unitName;
    std::string allData;  ///< For logs.
};

/// An interstitial or a rewarded ad. Each showing needs a load of its own.
class FullScreenAd : public Object {
public:
    Signal<AdInfo> Loaded;
    Signal<AdError> LoadFailed;
    Signal<AdInfo> Displayed;
    /// Nothing follows it.
    Signal<AdInfo, AdError> DisplayFailed;
    Signal<AdInfo> Clicked;
    /// Before Closed, and only for a rewarded ad that was watched to its end.
    Signal<AdInfo> RewardGranted;
    Signal<AdInfo> Closed;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    /// Game time stands still until it closes. Does nothing unless it is ready.
    virtual void Show(std::string_view placement) = 0;
};

/// A strip across the foot of the screen, outside the safe area too. It appears once loaded, unless it is hidden first.
class BannerAd : public Object {
public:
    Signal<AdInfo> Loaded;
    Signal<AdError> LoadFailed;
    Signal<> Displayed;
    Signal<> Clicked;
    Signal<> Expanded;
    Signal<> Collapsed;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Takes it off the screen for good.
    virtual void Destroy() = 0;
};

/// The platform's ad mediation. All of its signals come on the main thread.
class AdKit {
public:
    static AdKit& Get();
    virtual ~AdKit() = default;

    Signal<> InitializationSucceeded;
    Signal<AdError> InitializationFailed;
    Signal<AdImpression> ImpressionDataReady;

    /// Names the mediation in revenue reports.
    virtual std::string_view PlatformName() const = 0;

    /// The answer comes in a later frame. No ad loads before a success.
    virtual void Initialize(std::string_view applicationKey) = 0;

    virtual std::unique_ptr<FullScreenAd> CreateInterstitial(std::string unitId) = 0;
    virtual std::unique_ptr<FullScreenAd> CreateRewarded(std::string unitId) = 0;
    virtual std::unique_ptr<BannerAd> CreateBanner(std::string unitId) = 0;

    /// Whether the player has agreed to personalised ads.
    virtual void SetConsent(bool isGiven) = 0;
    virtual void SetMetadata(std::string_view name, std::string_view value) = 0;

    // Diagnostics

    virtual void SetAdaptersDebug(bool isOn) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void LaunchTestSuite() = 0;
};

}  // namespace engine
