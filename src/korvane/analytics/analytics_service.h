#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "korvane/analytics/analytics_event.h"
#include "korvane/core/service.h"

namespace korvane {

/// One back end. It reads an event during the call, and decides itself what to do with one before it is connected.
class IKRAnalyticsProvider : public IKRProvider {
public:
    virtual void Connect(const std::optional<std::string>& userId) = 0;
    virtual void SendCustomAnalyticsEvent(const KRCustomAnalyticsEvent& event) = 0;
};

/// Hands each call to every provider, in the order of registration. A provider's error ends that and reaches the
/// caller.
class IKRAnalyticsService : public IKRService {
public:
    /// Its owner keeps it alive; one that is gone is skipped.
    virtual void RegisterProvider(Ref<IKRAnalyticsProvider> analyticsProvider) = 0;
    virtual void Connect(const std::optional<std::string>& userId = std::nullopt) = 0;
    virtual void SendCustomAnalyticsEvent(const KRCustomAnalyticsEvent& event) = 0;
};

class KRAnalyticsService final : public IKRAnalyticsService {
public:
    void RegisterProvider(Ref<IKRAnalyticsProvider> analyticsProvider) override;
    void Connect(const std::optional<std::string>& userId = std::nullopt) override;
    void SendCustomAnalyticsEvent(const KRCustomAnalyticsEvent& event) override;

private:
    std::vector<Ref<IKRAnalyticsProvider>> _analyticsServices;
};

/// Writes to the debug log.
class KRAnalyticsProvider final : public Object, public IKRAnalyticsProvider {
public:
    void Connect(const std::optional<std::string>& userId) override;
    void SendCustomAnalyticsEvent(const KRCustomAnalyticsEvent& event) override;
};

}  // namespace korvane
