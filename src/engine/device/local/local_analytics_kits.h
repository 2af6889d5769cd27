/*
 * Declares analytics kits that record what they are told in JSON-lines journals instead of sending
 * it. Setters only change state in memory, which later calls read: Start records the attribution
 * flags and answers the stored receiver, and LogEvent checks collection and adds the user id. Such
 * setters therefore have to come before the calls they should affect.
 */
#pragma once

#include "engine/device/analytics_kits.h"
#include "engine/device/local/journal_kit.h"

namespace engine {

class LocalEventKit final : public EventKit, public JournalKit {
public:
    // Each kit names a different file, so all of them can share one folder without mixing their
    // lines.
    explicit LocalEventKit(const std::filesystem::path& folder) : JournalKit(folder, "analytics_events.jsonl") {}

    void Activate(const Configuration& configuration) override;
    void ResumeSession() override;
    void ReportEvent(std::string_view name, std::string_view parametersJson) override;
    void SendEventsBuffer() override;
    void ReportAdRevenue(double amount, std::string_view currency) override;

private:
    // Holds events in the order they were reported; activation, sessions and revenue do not pass
    // through it.
    std::vector<Json> _buffer;
};

/// Every install counts as organic.
class LocalAttributionKit final : public AttributionKit, public JournalKit {
public:
    explicit LocalAttributionKit(const std::filesystem::path& folder)
        : JournalKit(folder, "analytics_attribution.jsonl") {}

    void SetDebug(bool isOn) override { _isDebug = isOn; }
    // Both strings are ignored; the receiver is kept for Start and hears nothing before that.
    void Initialize(std::string_view, std::string_view, Ref<IConversionReceiver> receiver) override {
        _receiver = receiver;
    }
    void EnableConsentDataCollection() override { _collectsConsentData = true; }
    void Start() override;
    void SendEvent(std::string_view name, const Values& values) override;
    void LogAdRevenue(const AdRevenue& revenue) override;
    void LogCallback(std::string_view name, std::string_view text) override;

private:
    Ref<IConversionReceiver> _receiver;
    bool _isDebug = false;
    bool _collectsConsentData = false;
};

class LocalTypedKit final : public TypedKit, public JournalKit {
public:
    explicit LocalTypedKit(const std::filesystem::path& folder) : JournalKit(folder, "analytics_typed.jsonl") {}

    std::future<DependencyStatus> CheckAndFixDependencies() override;
    void SetUserId(std::string_view userId) override { _userId = userId; }
    void EnableCollection() override { _isCollecting = true; }
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;

    /// The next check gives this answer, whenever and from whichever thread it comes.
    void SimulateCheck(std::future<DependencyStatus> answer) { _simulatedCheck = std::move(answer); }

private:
    // Valid only between SimulateCheck and the next check; while valid, it takes precedence over a
    // simulated failure.
    std::future<DependencyStatus> _simulatedCheck;
    std::string _userId;
    bool _isCollecting = false;
};

}  // namespace engine
