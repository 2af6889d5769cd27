#pragma once

#include <string>
#include <vector>

#include "game/ids/namespace.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/core/context_root.h"

namespace game {

/// Hears the running game's analytics for as long as it lives.
class AnalyticsRecorder final : public Object, public IKRAnalyticsProvider {
public:
    AnalyticsRecorder() { KRContextRoot::Container().Require<IKRAnalyticsService>().RegisterProvider(*this); }

    std::vector<std::string> events;  ///< Each as "name parameter=value parameter=value".

private:
    void Connect(const std::optional<std::string>&) override {}

    void SendCustomAnalyticsEvent(const KRCustomAnalyticsEvent& event) override {
        std::string& line = events.emplace_back(event.Name());
        for (const KRAnalyticsParameter& parameter : event.AnalyticsParameters()) {
            line += ' ' + parameter.parameterName + '=' + parameter.ValueAsText();
        }
    }
};

}  // namespace game
