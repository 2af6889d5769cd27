/*
 * Carries game events and ad revenue to three analytics kits, reshaping each event into the form
 * its kit takes: JSON text, a table of texts, or typed values. Connecting a provider prepares its
 * kit and then subscribes it to the ad kit's impressions through one shared helper, which filters
 * out the unpaid ones. The event kit and the attribution kit are set up within Connect, while the
 * typed kit first waits for a dependency check, and its events are dropped until then.
 */
#include "game/services/analytics/analytics_providers.h"

#include <cmath>

#include "engine/core/per_run.h"
#include "engine/core/text.h"
#include "engine/core/wait.h"
#include "engine/scene/scenes.h"
#include "korvane/core/context_root.h"
#include "korvane/core/debug.h"

namespace game {
namespace {

constexpr const char* kCurrency = "USD";
constexpr int kSessionTimeout = 300;  // seconds

// Replaces spaces only: "level up" becomes "level_up". All three providers pass event names
// through it, but only the typed kit's parameter names get the same treatment.
std::string WithoutBlanks(std::string_view name) { return ReplaceAll(name, " ", "_"); }

/// `report` hears only of impressions that earned something, and only once however often this is called.
void FollowPaidImpressions(const Object& provider, void (*report)(const AdImpression&)) {
    Signal<AdImpression>& impressions = AdKit::Get().ImpressionDataReady;
    // Dropping the provider's earlier subscription first is what keeps a second connection from
    // reporting each impression twice.
    impressions.Unsubscribe(provider);
    impressions.Subscribe(provider, [report](const AdImpression& impression) {
        // A missing revenue counts as 0 and is dropped with zero and negative ones. The report
        // functions rely on this when they dereference `revenue` without a check.
        if (impression.revenue.value_or(0) > 0) report(impression);
    });
}

/// Empty without parameters.
std::string ParametersAsJson(const KRCustomAnalyticsEvent& event) {
    Json object = Json::Object();
    for (const KRAnalyticsParameter& parameter : event.AnalyticsParameters()) {
        object.Set(parameter.parameterName, parameter.ValueAsJson());
    }
    // An event with no parameters gives an empty text and not "{}".
    return object.Members().empty() ? "" : object.Dump();
}

/// 0 for a value that is no number.
double NumberOf(const KRAnalyticsParameter& parameter) {
    const Json value = parameter.ValueAsJson();
    // A parameter holding text or a table of counts ends up here as 0 instead of failing.
    return value.IsNumber() ? value.AsDouble() : 0;
}

TypedKit::Parameter Typed(const KRAnalyticsParameter& parameter) {
    using enum KRAnalyticsEventParameterTypes;
    const std::string name = WithoutBlanks(parameter.parameterName);
    if (parameter.parameterType == Double) return {name, NumberOf(parameter)};
    // The number arrives as a double and is rounded back to a whole one, so 7 goes through 7.0 and
    // returns as 7. A double holds every 32-bit int exactly, so nothing is lost on the way.
    if (parameter.parameterType == Long) return {name, std::int64_t{std::llrint(NumberOf(parameter))}};
    // What is neither Double nor Long goes as text, which includes the tables of counts.
    return {name, parameter.ValueAsText()};
}

}  // namespace

void EventKitAnalyticsProvider::Connect(const std::optional<std::string>&) {
    // The flag is set at the very end, so a repeated call returns here without activating the kit
    // again.
    if (_isInitialized) return;
    // Injection has to come first: the key below is read from the injected settings service.
    KRContextRoot::Container().Inject(this);
    KRDebug::Log("[ANALYTICS] Event kit connected");
    EventKit::Get().Activate({.apiKey = _serviceSettingsService->GetEventKitKey(),
                              .sessionTimeout = kSessionTimeout,
                              .crashReporting = true,
                              .dataSending = true,
                              .firstActivationAsUpdate = false,
                              .locationTracking = false,
                              .logs = true});
    EventKit::Get().ResumeSession();
    FollowPaidImpressions(*this, OnAdRevenuePaid);
    _isInitialized = true;
}

void EventKitAnalyticsProvider::SendCustomAnalyticsEvent(const KRCustomAnalyticsEvent& event) {
    EventKit::Get().ReportEvent(WithoutBlanks(event.Name()), ParametersAsJson(event));
    // The buffer is sent after each event, so events don't wait in it for a later one.
    EventKit::Get().SendEventsBuffer();
}

void EventKitAnalyticsProvider::OnAdRevenuePaid(const AdImpression& impression) {
    EventKit::Get().ReportAdRevenue(*impression.revenue, kCurrency);
}

Ref<AttributionAnalyticsProvider> AttributionAnalyticsProvider::Instance() {
    // The reference found is kept for the run. While none has been found, each call searches the
    // scenes again, and the result may be null.
    auto& instance = PerRun<Ref<AttributionAnalyticsProvider>>();
    for (const Ref<SceneObject>& top : Scenes::Get().TopObjects()) {
        // Tested before the search, so a remembered instance ends the loop at once and a fresh
        // find ends it on the next pass.
        if (instance) break;
        instance = top->GetComponentInChildren<AttributionAnalyticsProvider>();
    }
    return instance;
}

void AttributionAnalyticsProvider::Connect(const std::optional<std::string>&) {
    KRContextRoot::Container().Inject(this);
    AttributionKit& kit = AttributionKit::Get();
    kit.SetDebug(KRDebug::IsDebug());
    // `*this` is handed over as the receiver of conversion callbacks, before Start, so the object
    // is in place when the kit begins its work.
    kit.Initialize(_serviceSettingsService->GetAttributionKey(), _serviceSettingsService->GetAttributionAppId(), *this);
    kit.EnableConsentDataCollection();
    kit.Start();
    FollowPaidImpressions(*this, OnAdRevenuePaid);
}

void AttributionAnalyticsProvider::SendCustomAnalyticsEvent(const KRCustomAnalyticsEvent& event) {
    // Holds back custom events only; the impression subscription made in Connect doesn't look at
    // this flag.
    if (!_sendCustomEvents) return;
    AttributionKit::Values values;
    for (const KRAnalyticsParameter& parameter : event.AnalyticsParameters()) {
        // Every value is sent as text here, numbers included, so the types set by the event are
        // not passed on.
        values[parameter.parameterName] = parameter.ValueAsText();
    }
    AttributionKit::Get().SendEvent(WithoutBlanks(event.Name()), values);
}

void AttributionAnalyticsProvider::OnAdRevenuePaid(const AdImpression& impression) {
    AttributionKit::Get().LogAdRevenue(
        {.monetizationNetwork = impression.network,
         .mediationNetwork = std::string(AdKit::Get().PlatformName()),
         .currency = kCurrency,
         .amount = *impression.revenue,
         .additionalValues = {{"custom_AdUnitIdentifier", impression.unitId}, {"ad_type", impression.format}}});
}

// This and the three callbacks below only pass the answer on to the kit's log under their own
// names; no game state depends on them.
void AttributionAnalyticsProvider::onConversionDataSuccess(std::string_view data) {
    AttributionKit::Get().LogCallback("onConversionDataSuccess", data);
}

void AttributionAnalyticsProvider::onConversionDataFail(std::string_view error) {
    AttributionKit::Get().LogCallback("onConversionDataFail", error);
}

void AttributionAnalyticsProvider::onAppOpenAttribution(std::string_view data) {
    AttributionKit::Get().LogCallback("onAppOpenAttribution", data);
}

void AttributionAnalyticsProvider::onAppOpenAttributionFailure(std::string_view error) {
    AttributionKit::Get().LogCallback("onAppOpenAttributionFailure", error);
}

/// The answer is polled, so all that follows it happens on the main thread.
Task<> TypedKitAnalyticsProvider::AwaitDependencies(std::string userId) {
    std::future<DependencyStatus> check = TypedKit::Get().CheckAndFixDependencies();
    // A wait of zero seconds returns at once, so polling never blocks the main thread. The lambda
    // may capture `check` by reference because the coroutine's frame keeps it alive while
    // suspended.
    co_await PollUntil([&] { return check.wait_for(std::chrono::seconds(0)) != std::future_status::timeout; });

    // `get` empties the future and may be called only once, hence the status is kept in a
    // variable. Any status but Available ends the task before Init, so `_isInitialized` stays
    // false and later events are dropped.
    if (const DependencyStatus status = check.get(); status != DependencyStatus::Available) {
        co_return KRDebug::LogError("[ANALYTICS] Not all dependencies of the typed kit were resolved: {0}",
                                    EnumName(status));
    }
    // Connect turns an absent id into an empty one, and a blank id is never set.
    if (!IsBlank(userId)) TypedKit::Get().SetUserId(userId);
    TypedKit::Get().EnableCollection();
    Init();
}

void TypedKitAnalyticsProvider::Init() {
    FollowPaidImpressions(*this, OnAdRevenuePaid);
    _isInitialized = true;
}

void TypedKitAnalyticsProvider::SendCustomAnalyticsEvent(const KRCustomAnalyticsEvent& event) {
    // Events sent too early are not queued, so they don't arrive later.
    if (!_isInitialized) return;
    std::vector<TypedKit::Parameter> parameters;
    for (const KRAnalyticsParameter& parameter : event.AnalyticsParameters()) parameters.push_back(Typed(parameter));
    TypedKit::Get().LogEvent(WithoutBlanks(event.Name()), parameters);
}

void TypedKitAnalyticsProvider::OnAdRevenuePaid(const AdImpression& impression) {
    // Kept in a local because both the event and the log line below use it.
    const std::string platform(AdKit::Get().PlatformName());
    TypedKit::Get().LogEvent("ad_impression", {{"ad_platform", platform},
                                               {"ad_source", impression.network},
                                               {"ad_unit_name", impression.unitName},
                                               {"ad_format", impression.format},
                                               {"value", *impression.revenue},
                                               {"currency", kCurrency}});
    KRDebug::Log("[ANALYTICS] ad_impression: {0}, {1}, {2}, {3}, {4} {5}", platform, impression.network,
                 impression.unitName, impression.format, *impression.revenue, kCurrency);
}

}  // namespace game
