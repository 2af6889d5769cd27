/*
 * Passes each call on to the registered providers, and supplies one provider that writes to the
 * debug log. Nothing is queued, so a provider misses whatever was sent before it was registered.
 */
#include "korvane/analytics/analytics_service.h"

#include "korvane/core/debug.h"

namespace korvane {

void KRAnalyticsService::RegisterProvider(Ref<IKRAnalyticsProvider> analyticsProvider) {
    // Duplicates are not checked: a provider registered twice gets each call twice.
    _analyticsServices.push_back(analyticsProvider);
}

void KRAnalyticsService::Connect(const std::optional<std::string>& userId) {
    for (const Ref<IKRAnalyticsProvider>& provider : _analyticsServices) {
        if (provider) provider->Connect(userId);
    }
}

void KRAnalyticsService::SendCustomAnalyticsEvent(const KRCustomAnalyticsEvent& event) {
    for (const Ref<IKRAnalyticsProvider>& provider : _analyticsServices) {
        if (provider) provider->SendCustomAnalyticsEvent(event);
    }
}

void KRAnalyticsProvider::Connect(const std::optional<std::string>&) {
    KRDebug::Log("[ANALYTICS] - EVENT <color=yellow>CONNECTED</color>");
}

void KRAnalyticsProvider::SendCustomAnalyticsEvent(const KRCustomAnalyticsEvent& event) {
    std::string text = fmt::format("[ANALYTICS] - EVENT <color=yellow>{}</color> SENT", event.Name());
    for (const KRAnalyticsParameter& parameter : event.AnalyticsParameters()) {
        // A parameter "level" holding 3 adds the line "level - 3"; an absent value leaves nothing
        // after the dash.
        text += fmt::format("\n{0} - {1}", parameter.parameterName, parameter.ValueAsText());
    }
    KRDebug::Log(text);
}

}  // namespace korvane
