/*
 * Checks that the analytics service passes an event to its providers in the order of registration
 * and lets a provider's exception escape. A logging provider stands before and after one that
 * throws, so the number of captured log lines shows where the fan-out stopped.
 */
#include "korvane/analytics/analytics_service.h"
#include "support/engine_test.h"

namespace korvane {
namespace {

struct Finish : KRCustomAnalyticsEvent {
    std::string Name() const override { return "finish"; }
    std::vector<KRAnalyticsParameter> AnalyticsParameters() const override {
        using enum KRAnalyticsEventParameterTypes;
        // The counts keep the order in which they are listed, b before a.
        return {{Double, "time", 1.5f},
                {Long, "level", {}},
                {String, "kills", KRAnalyticsParameter::Counts{{"b", 2}, {"a", 1}}}};
    }
};

struct BrokenProvider : Object, IKRAnalyticsProvider {
    void Connect(const std::optional<std::string>&) override {}
    void SendCustomAnalyticsEvent(const KRCustomAnalyticsEvent&) override { Fail("down"); }
};

using AnalyticsTest = test::EngineTest;

TEST_F(AnalyticsTest, FansOutInOrderUntilAProviderFails) {
    std::vector<std::string> lines;
    const Log::Redirect redirect([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    KRAnalyticsService service;
    KRAnalyticsProvider logger;
    BrokenProvider broken;
    // The leading null must register without an error; the second logger would add another line if
    // the failure did not end the loop.
    for (const auto& provider : std::vector<Ref<IKRAnalyticsProvider>>{nullptr, logger, broken, logger}) {
        service.RegisterProvider(provider);
    }
    EXPECT_THROW(service.SendCustomAnalyticsEvent(Finish()), Error);
    EXPECT_THAT(lines,
                testing::ElementsAre("[ANALYTICS] - EVENT <color=yellow>finish</color> SENT\ntime - 1.5\nlevel - \n"
                                     R"(kills - {"b":2,"a":1})"));
}

}  // namespace
}  // namespace korvane
