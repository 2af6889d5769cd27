#pragma once

#include "engine/core/task.h"
#include "engine/device/ad_kit.h"
#include "engine/device/analytics_kits.h"
#include "engine/scene/component.h"
#include "game/services/core/service_settings_service.h"
#include "korvane/analytics/analytics_service.h"

namespace game {

// Each carries the game's events to one analytics kit, and once connected also the revenue of every paid impression.

/// Sends events whether or not it is connected.
class EventKitAnalyticsProvider final : public Object, public IKRAnalyticsProvider, public IKRInitializable {
public:
    /// Only the first call counts.
    void Connect(const std::optional<std::string>& userId) override;
    void SendCustomAnalyticsEvent(const KRCustomAnalyticsEvent& event) override;
    bool IsInitialized() const override { return _isInitialized; }
    void Dispose() const { AdKit::Get().ImpressionDataReady.Unsubscribe(*this); }

private:
    static void OnAdRevenuePaid(const AdImpression& impression);

    KRInject<ServiceSettingsService> _serviceSettingsService{*this};
    bool _isInitialized = false;
};

/// The context scene holds one.
class AttributionAnalyticsProvider final : public Component, public IKRAnalyticsProvider, public IConversionReceiver {
public:
    /// The first in the loaded scenes, if there is one.
    static Ref<AttributionAnalyticsProvider> Instance();

    void Connect(const std::optional<std::string>& userId) override;
    void SendCustomAnalyticsEvent(const KRCustomAnalyticsEvent& event) override;

    void onConversionDataSuccess(std::string_view data) override;
    void onConversionDataFail(std::string_view error) override;
    void onAppOpenAttribution(std::string_view data) override;
    void onAppOpenAttributionFailure(std::string_view error) override;

private:
    static void OnAdRevenuePaid(const AdImpression& impression);

    KRInject<ServiceSettingsService> _serviceSettingsService{*this};
    bool _sendCustomEvents = false;  ///< Revenue is sent either way.
    KR_FIELDS(_sendCustomEvents);
};

/// Drops events until its kit has found its dependencies, which takes at least a frame.
class TypedKitAnalyticsProvider final : public Object, public IKRAnalyticsProvider, public IKRInitializable {
public:
    void Connect(const std::optional<std::string>& userId) override { AwaitDependencies(userId.value_or("")); }
    void SendCustomAnalyticsEvent(const KRCustomAnalyticsEvent& event) override;
    bool IsInitialized() const override { return _isInitialized; }
    void Dispose() const { AdKit::Get().ImpressionDataReady.Unsubscribe(*this); }

private:
    Task<> AwaitDependencies(std::string userId);
    void Init();
    static void OnAdRevenuePaid(const AdImpression& impression);

    bool _isInitialized = false;
};

}  // namespace game
