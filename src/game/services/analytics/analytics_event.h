#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/ids/namespace.h"
#include "korvane/analytics/analytics_event.h"

namespace game {

/// A fixed name and a list of parameters. Names, order and types are an outside format: reports depend on them.
class AnalyticsEvent : public KRCustomAnalyticsEvent {
public:
    std::string Name() const final { return _name; }
    std::vector<KRAnalyticsParameter> AnalyticsParameters() const final { return _parameters; }

protected:
    using Text = std::string_view;

    /// Its value decides its type: Long, Double, and String for the last two.
    struct Parameter : KRAnalyticsParameter {
        Parameter(const char* name, int value);
        Parameter(const char* name, float value);
        Parameter(const char* name, Text value);
        Parameter(const char* name, Counts value);
    };

    AnalyticsEvent(const char* name, std::initializer_list<Parameter> parameters);

    void Append(const Parameter& parameter) { _parameters.push_back(parameter); }

private:
    const char* _name;
    std::vector<KRAnalyticsParameter> _parameters;
};

}  // namespace game
