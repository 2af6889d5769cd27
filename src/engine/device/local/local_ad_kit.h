#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/device/ad_kit.h"

namespace engine {

class AdPanel;

/// Shows two templates of the content in place of ads. They earn nothing, and any key but an empty one will do.
class LocalAdKit final : public AdKit, public Object {
public:
    /// Its top object has an AdPanel.
    static constexpr const char* kPanelTemplate = "screens/ads/panel";
    /// It holds one Button, whose rectangle is the banner.
    static constexpr const char* kBannerTemplate = "screens/ads/banner";

    enum class Failure { None, Initialization, Load, Display };

    /// What the game has asked of it.
    struct Requests {
        int initializations = 0;
        bool consent = false;
        OrderedMap<std::string, std::string> metadata;
        bool adaptersDebug = false;
        bool integrationValidated = false;
        bool testSuiteLaunched = false;
    };

    LocalAdKit();

    std::string_view PlatformName() const override { return "local"; }
    void Initialize(std::string_view applicationKey) override;
    std::unique_ptr<FullScreenAd> CreateInterstitial(std::string unitId) override;
    std::unique_ptr<FullScreenAd> CreateRewarded(std::string unitId) override;
    std::unique_ptr<BannerAd> CreateBanner(std::string unitId) override;

    void SetConsent(bool isGiven) override { _requests.consent = isGiven; }
    void SetMetadata(std::string_view name, std::string_view value) override {
        _requests.metadata[std::string(name)] = value;
    }
    void SetAdaptersDebug(bool isOn) override { _requests.adaptersDebug = isOn; }
    void ValidateIntegration() override { _requests.integrationValidated = true; }
    void LaunchTestSuite() override { _requests.testSuiteLaunched = true; }

    const Requests& GetRequests() const { return _requests; }
    /// The full-screen ad that is up, if any.
    Ref<AdPanel> Panel() const { return _panel; }
    Ref<BannerAd> LatestBanner() const { return _latestBanner; }
    bool IsBannerShown() const { return _isBannerShown; }

    /// That step fails from now on.
    void SimulateFailure(Failure failure) { _failure = failure; }

private:
    class LocalFullScreenAd;
    class LocalBannerAd;

    Task<> AnswerInitialization(bool hasKey);
    std::optional<AdError> LoadError() const;
    void ReportImpression(std::string_view format, std::string_view placement, const std::string& unitId) const;

    Failure _failure = Failure::None;
    bool _isInitialized = false;
    Requests _requests;
    Ref<AdPanel> _panel;
    Ref<BannerAd> _latestBanner;
    bool _isBannerShown = false;
};

}  // namespace engine
