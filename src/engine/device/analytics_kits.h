#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace engine {

/// Analytics that take an event's parameters as one JSON text, and collect events until they are told to send them.
class EventKit {
public:
    struct Configuration {
        std::string apiKey;
        int sessionTimeout = 0;  ///< Seconds in the background that end a session.
        bool crashReporting = false;
        bool dataSending = false;
        bool firstActivationAsUpdate = false;
        bool locationTracking = false;
        bool logs = false;
    };

    static EventKit& Get();
    virtual ~EventKit() = default;

    virtual void Activate(const Configuration& configuration) = 0;
    virtual void ResumeSession() = 0;
    /// An empty text stands for no parameters.
    virtual void ReportEvent(std::string_view name, std::string_view parametersJson) = 0;
    virtual void SendEventsBuffer() = 0;
    virtual void ReportAdRevenue(double amount, std::string_view currency) = 0;
};

/// Hears where an install or an opening of the game came from. The data is a JSON object's text.
class IConversionReceiver {
public:
    virtual ~IConversionReceiver() = default;
    virtual void onConversionDataSuccess(std::string_view data) = 0;
    virtual void onConversionDataFail(std::string_view error) = 0;
    virtual void onAppOpenAttribution(std::string_view data) = 0;
    virtual void onAppOpenAttributionFailure(std::string_view error) = 0;
};

/// Analytics that attribute installs to campaigns, and take every value as a text.
class AttributionKit {
public:
    using Values = OrderedMap<std::string, std::string>;

    struct AdRevenue {
        std::string monetizationNetwork;
        std::string mediationNetwork;
        std::string currency;
        double amount = 0;
        Values additionalValues;
    };

    static AttributionKit& Get();
    virtual ~AttributionKit() = default;

    virtual void SetDebug(bool isOn) = 0;
    virtual void Initialize(std::string_view developerKey, std::string_view applicationId,
                            Ref<IConversionReceiver> receiver) = 0;
    /// Lets it read what the player answered in the consent form.
    virtual void EnableConsentDataCollection() = 0;
    virtual void Start() = 0;

    virtual void SendEvent(std::string_view name, const Values& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
    /// Writes to the kit's own log.
    virtual void LogCallback(std::string_view name, std::string_view text) = 0;
};

KR_ENUM(DependencyStatus, Available, Unavailable);

/// Analytics whose parameters keep their types.
class TypedKit {
public:
    struct Parameter {
        std::string name;
        std::variant<std::int64_t, double, std::string> value;
    };

    static TypedKit& Get();
    virtual ~TypedKit() = default;

    /// Nothing else works before it has answered Available. The answer may be given on any thread.
    virtual std::future<DependencyStatus> CheckAndFixDependencies() = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void EnableCollection() = 0;
    virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
};

}  // namespace engine
