/*
 * Turns calls on the analytics kits into JSON lines for each kit's own journal. Shared builders
 * give events and ad revenue one shape, whichever kit reports them. Lines are written during the
 * call, except that LocalEventKit holds reported events in memory until SendEventsBuffer.
 */
#include "engine/device/local/local_analytics_kits.h"

namespace engine {
namespace {

/// Null stands for no parameters.
Json EventLine(std::string_view name, Json parameters) {
    // Null parameters leave the key out, while an empty object is still written as "parameters":
    // {}.
    Json line = JsonLinesFile::Line("event");
    line.Set("name", name);
    if (!parameters.IsNull()) line.Set("parameters", std::move(parameters));
    return line;
}

Json RevenueLine(double amount, std::string_view currency) {
    Json line = JsonLinesFile::Line("ad_revenue");
    line.Set("amount", amount);
    line.Set("currency", currency);
    return line;
}

// An empty map gives an empty object, not null, so SendEvent checks for emptiness itself.
Json ObjectOf(const AttributionKit::Values& values) {
    Json object = Json::Object();
    for (const auto& [name, value] : values) object.Set(name, value);
    return object;
}

}  // namespace

void LocalEventKit::Activate(const Configuration& configuration) {
    Json line = JsonLinesFile::Line("activate");
    line.Set("sessionTimeout", configuration.sessionTimeout);
    line.Set("crashReporting", configuration.crashReporting);
    line.Set("dataSending", configuration.dataSending);
    line.Set("firstActivationAsUpdate", configuration.firstActivationAsUpdate);
    line.Set("locationTracking", configuration.locationTracking);
    line.Set("logs", configuration.logs);
    Write(line);
}

void LocalEventKit::ResumeSession() { Write(JsonLinesFile::Line("session")); }

void LocalEventKit::ReportEvent(std::string_view name, std::string_view parametersJson) {
    // The text is parsed now, so bad JSON shows in the call that reported it, not at the later
    // send.
    _buffer.push_back(EventLine(name, parametersJson.empty() ? Json() : Json::Parse(parametersJson)));
}

void LocalEventKit::SendEventsBuffer() {
    // The exchange empties the buffer before the first write, so a second call does not write the
    // same events again.
    for (const Json& line : std::exchange(_buffer, {})) Write(line);
}

// This bypasses the buffer: revenue reported after an event comes before it in the journal if the
// buffer is sent later.
void LocalEventKit::ReportAdRevenue(double amount, std::string_view currency) { Write(RevenueLine(amount, currency)); }

void LocalAttributionKit::Start() {
    Json line = JsonLinesFile::Line("start");
    line.Set("debug", _isDebug);
    line.Set("collectsConsentData", _collectsConsentData);
    Write(line);

    // The receiver is answered inside Start, after the line is written; without one, Start only
    // records.
    if (!_receiver) return;
    IsFailing() ? _receiver->onConversionDataFail("Simulated failure")
                : _receiver->onConversionDataSuccess(R"({"source":"organic"})");
}

void LocalAttributionKit::SendEvent(std::string_view name, const Values& values) {
    Write(EventLine(name, values.empty() ? Json() : ObjectOf(values)));
}

void LocalAttributionKit::LogAdRevenue(const AdRevenue& revenue) {
    Json line = RevenueLine(revenue.amount, revenue.currency);
    line.Set("monetizationNetwork", revenue.monetizationNetwork);
    line.Set("mediationNetwork", revenue.mediationNetwork);
    line.Set("parameters", ObjectOf(revenue.additionalValues));
    Write(line);
}

void LocalAttributionKit::LogCallback(std::string_view name, std::string_view text) {
    Json line = JsonLinesFile::Line("callback");
    line.Set("name", name);
    line.Set("text", text);
    Write(line);
}

std::future<DependencyStatus> LocalTypedKit::CheckAndFixDependencies() {
    // Moving the future out leaves the member invalid, so a simulated answer serves one check and
    // the next falls through to the immediate answer below.
    if (_simulatedCheck.valid()) return std::move(_simulatedCheck);
    std::promise<DependencyStatus> answer;
    answer.set_value(IsFailing() ? DependencyStatus::Unavailable : DependencyStatus::Available);
    return answer.get_future();
}

void LocalTypedKit::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    // Events logged before EnableCollection are dropped, not kept for later.
    if (!_isCollecting) return;
    Json object = parameters.empty() ? Json() : Json::Object();
    for (const Parameter& parameter : parameters) {
        object.Set(parameter.name, std::visit([](const auto& value) { return Json(value); }, parameter.value));
    }
    Json line = EventLine(name, std::move(object));
    if (!_userId.empty()) line.Set("userId", _userId);
    Write(line);
}

}  // namespace engine
