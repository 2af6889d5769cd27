/*
 * Holds an event parameter's value with its report type and converts it on demand. ValueAsText
 * builds on ValueAsJson for all but floats. Neither consults parameterType, so the tag may differ
 * from what is held.
 */
#include "korvane/analytics/analytics_event.h"

#include "engine/core/format.h"

namespace korvane {

void KRAnalyticsParameter::SetParameter(KRAnalyticsEventParameterTypes type, Value value) {
    parameterType = type;
    parameterValue = std::move(value);
}

Json KRAnalyticsParameter::ValueAsJson() const {
    if (const auto* whole = std::get_if<int>(&parameterValue)) return *whole;
    if (const auto* number = std::get_if<float>(&parameterValue)) return *number;
    if (const auto* text = std::get_if<std::string>(&parameterValue)) return *text;
    const auto* counts = std::get_if<Counts>(&parameterValue);
    if (!counts) return {};
    Json object = Json::Object();
    for (const auto& [name, count] : *counts) object.Set(name, count);
    return object;
}

std::string KRAnalyticsParameter::ValueAsText() const {
    if (const auto* number = std::get_if<float>(&parameterValue)) return ToText(*number);
    const Json json = ValueAsJson();
    // A string goes out as it is, because its JSON form would carry quotes and escapes.
    return json.IsNull() ? "" : json.IsString() ? json.AsString() : json.Dump();
}

}  // namespace korvane
