/*
 * Builds the parameters and the event that holds them, letting the C++ type of a value pick the
 * type it is reported as.
 */
#include "game/services/analytics/analytics_event.h"

namespace game {

AnalyticsEvent::Parameter::Parameter(const char* name, int value)
    : KRAnalyticsParameter{KRAnalyticsEventParameterTypes::Long, name, value} {}

AnalyticsEvent::Parameter::Parameter(const char* name, float value)
    : KRAnalyticsParameter{KRAnalyticsEventParameterTypes::Double, name, value} {}

// The view is copied into a string, so the caller's text need not outlive the event.
AnalyticsEvent::Parameter::Parameter(const char* name, Text value)
    : KRAnalyticsParameter{KRAnalyticsEventParameterTypes::String, name, std::string(value)} {}

AnalyticsEvent::Parameter::Parameter(const char* name, Counts value)
    : KRAnalyticsParameter{KRAnalyticsEventParameterTypes::String, name, std::move(value)} {}

// Only the pointer to the name is kept, so it must outlive the event, as a literal does.
AnalyticsEvent::AnalyticsEvent(const char* name, std::initializer_list<Parameter> parameters)
    : _name(name), _parameters(parameters.begin(), parameters.end()) {}

}  // namespace game
