#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/assets/json.h"
#include "engine/core/ordered_map.h"
#include "korvane/core/namespace.h"

namespace korvane {

/// The form in which a provider reports a value.
enum class KRAnalyticsEventParameterTypes { Double, Long, String };

struct KRAnalyticsParameter {
    using Counts = OrderedMap<std::string, int>;
    using Value = std::variant<std::monostate, int, float, std::string, Counts>;

    KRAnalyticsEventParameterTypes parameterType = KRAnalyticsEventParameterTypes::String;
    std::string parameterName;
    Value parameterValue;

    void SetParameter(KRAnalyticsEventParameterTypes type, Value value);

    /// Null for an absent value, and an object for counts.
    Json ValueAsJson() const;
    /// Empty for an absent value, and the text of a JSON object for counts.
    std::string ValueAsText() const;
};

class KRCustomAnalyticsEvent {
public:
    virtual ~KRCustomAnalyticsEvent() = default;
    virtual std::string Name() const = 0;
    virtual std::vector<KRAnalyticsParameter> AnalyticsParameters() const = 0;
};

}  // namespace korvane
