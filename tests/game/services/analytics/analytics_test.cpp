/*
 * Sends analytics events through the service and reads back what each of the three local kits
 * wrote to its journal. The kits take the same event in different forms, so expectations are
 * written for each one. Further tests cover ad revenue, a kit whose readiness arrives from another
 * thread, kits that fail, and keys staying out of the saved files.
 */
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/device/device.h"
#include "game/game_test.h"
#include "game/ids/tags.h"
#include "game/sent_events.h"
#include "game/services/analytics/ads_events.h"
#include "game/services/analytics/analytics_providers.h"
#include "game/services/analytics/general_events.h"
#include "game/services/analytics/shop_events.h"
#include "game/services/core/service_settings_service.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Holds what is awkward to convert: spaces in its name and in a parameter's, a fraction, and a
// parameter without a value.
struct OddEvent final : KRCustomAnalyticsEvent {
    std::string Name() const override { return "odd event"; }
    std::vector<KRAnalyticsParameter> AnalyticsParameters() const override {
        using enum KRAnalyticsEventParameterTypes;
        return {{Long, "a count", 3}, {Double, "share", 0.5f}, {String, "absent"}};
    }
};

class AnalyticsTest : public GameTest {
protected:
    AnalyticsTest() { RunFrames(); }

    static LocalKits& Kits() { return LocalKits::Get(); }
    static void Send(const KRCustomAnalyticsEvent& event) {
        Get<IKRAnalyticsService>().SendCustomAnalyticsEvent(event);
    }

    // Adds a provider that passes custom events on to the attribution kit, which otherwise
    // receives none of them.
    static void AddAttributionOfEvents() {
        SceneObject& object = Build(R"({"components": {"AttributionAnalyticsProvider": {"sendCustomEvents": true}}})");
        Get<IKRAnalyticsService>().RegisterProvider(object.GetComponent<AttributionAnalyticsProvider>());
    }

    /// Without their times.
    static std::vector<std::string> LinesOf(const JournalKit& kit, std::string_view kind) {
        std::vector<std::string> lines;
        // Each line is a copy, because taking fields out of it must not alter the kit's journal.
        for (Json line : kit.Journal()) {
            // The time differs from run to run, so it goes before the text is compared. The kind
            // goes too, being known from the argument.
            line.Take("time");
            if (line.Take("kind").AsString() == kind) lines.push_back(line.Dump());
        }
        return lines;
    }
};

TEST(AnalyticsEventTest, OptionalParametersAreLeftOut) {
    // A blank last argument is left out, which gives 3 parameters, while "true" is kept as the
    // fourth.
    EXPECT_THAT(ActionOfferAnalyticsEvent("id", "name", "open", " ").AnalyticsParameters(), SizeIs(3));
    EXPECT_THAT(ActionOfferAnalyticsEvent("id", "name", "open", "true").AnalyticsParameters(), SizeIs(4));
    EXPECT_THAT(ActionShopAnalyticsEvent("gems", "buy").AnalyticsParameters(), SizeIs(2));
    // Here a blank text and a zero count as given, so both are sent.
    EXPECT_THAT(ActionShopAnalyticsEvent("gems", "buy", " ", 0).AnalyticsParameters(), SizeIs(4));
}

TEST_F(AnalyticsTest, EachKitGetsAnEventInItsOwnForm) {
    Send(AdsWatchAnalyticsEvent());
    EXPECT_THAT(SentEvents("ads_watch"), ElementsAre("ads_watch"));
    EXPECT_THAT(SentEvents("ads_watch", Kits().typed), ElementsAre("ads_watch"));
    // Empty until the provider is added below.
    EXPECT_THAT(SentEvents("", Kits().attribution), IsEmpty());

    AddAttributionOfEvents();
    Send(OddEvent());
    // Every kit gets the name with an underscore. The first keeps the types and a null, the
    // attribution kit gets all values as text, and the typed kit also replaces the space in the
    // parameter's name.
    EXPECT_THAT(SentEvents("odd"), ElementsAre(R"(odd_event {"a count":3,"share":0.5,"absent":null})"));
    EXPECT_THAT(SentEvents("odd", Kits().attribution),
                ElementsAre(R"(odd_event {"a count":"3","share":"0.5","absent":""})"));
    EXPECT_THAT(SentEvents("odd", Kits().typed), ElementsAre(R"(odd_event {"a_count":3,"share":0.5,"absent":""})"));
}

TEST_F(AnalyticsTest, TheCountsOfAMissionReachEveryKit) {
    AddAttributionOfEvents();
    Send(LevelFinishAnalyticsEvent(1, "Bank", 2, 3, 4.5f, 5.5f, "lose", "die", 6, {{"Thug", 7}},
                                   {{KRTags::Items__Passlets, 8}}));
    EXPECT_THAT(SentEvents("level_finish"),
                ElementsAre(R"(level_finish {"level_number":1,"level_name":"Bank","level_count":2,"level_try":3,)"
                            R"("game_time":4.5,"level_time":5.5,"state":"lose","lose_type":"die","cash_count":6,)"
                            R"("player_kill":{"Thug":7},"lootCases_count":{"Items/Passlets":8}})"));
    // These two kits cannot take a nested object, so the counts reach them as JSON inside a
    // string, with its quotes escaped.
    const auto countsAsText = ElementsAre(HasSubstr(R"("player_kill":"{\"Thug\":7}")"));
    EXPECT_THAT(SentEvents("level_finish", Kits().attribution), countsAsText);
    EXPECT_THAT(SentEvents("level_finish", Kits().typed), countsAsText);
}

TEST_F(AnalyticsTest, OnlyPaidImpressionsAreReportedAndOnlyOnce) {
    Get<IKRAnalyticsService>().Connect();
    RunFrames(2);
    EXPECT_THAT(LinesOf(Kits().events, "activate"), SizeIs(1));

    // No revenue, zero and a negative amount must all be dropped, which leaves the 0.25 as the
    // single entry in each kit below.
    for (const std::optional<double> revenue : {std::optional<double>(), {0.0}, {-1.0}, {0.25}}) {
        Kits().ads.ImpressionDataReady.Raise({"rewarded", "revive", revenue, "net", "unit", "Unit"});
    }
    EXPECT_THAT(LinesOf(Kits().events, "ad_revenue"), ElementsAre(R"({"amount":0.25,"currency":"USD"})"));
    EXPECT_THAT(LinesOf(Kits().attribution, "ad_revenue"),
                ElementsAre(R"({"amount":0.25,"currency":"USD","monetizationNetwork":"net","mediationNetwork":"local",)"
                            R"("parameters":{"custom_AdUnitIdentifier":"unit","ad_type":"rewarded"}})"));
    EXPECT_THAT(SentEvents("ad_impression", Kits().typed),
                ElementsAre(R"(ad_impression {"ad_platform":"local","ad_source":"net","ad_unit_name":"Unit",)"
                            R"("ad_format":"rewarded","value":0.25,"currency":"USD"})"));
}

TEST_F(AnalyticsTest, TheTypedKitsAnswerTakesEffectOnlyOnTheMainThread) {
    // Holds back the kit's answer until the test gives it.
    std::promise<DependencyStatus> answer;
    Restart([&] { Kits().typed.SimulateCheck(answer.get_future()); });
    RunFrames(5);
    // Joined at once, so the answer is surely there before the next event is sent.
    std::thread([&] { answer.set_value(DependencyStatus::Available); }).join();
    // The answer has been given but no frame has run since, so the typed kit is still off. This
    // event is not kept for it: only "win" arrives after the frame.
    Send(ResultScreenAnalyticsEvent("lose"));
    RunFrames();
    Send(ResultScreenAnalyticsEvent("win"));
    EXPECT_THAT(SentEvents("result_screen", Kits().typed), ElementsAre(HasSubstr("win")));
    // The other kit was not waiting and has both.
    EXPECT_THAT(SentEvents("result_screen"), SizeIs(2));
}

TEST_F(AnalyticsTest, FailingKitsDoNotDisturbTheGameAndTheTypedOneStaysOff) {
    const auto setFailing = [](bool isFailing) {
        Kits().events.SimulateFailure(isFailing);
        Kits().attribution.SimulateFailure(isFailing);
        Kits().typed.SimulateFailure(isFailing);
    };
    // The kits fail from the start, which is when the typed one would be switched on.
    Restart([&] { setFailing(true); });
    RunFrames(2);
    Send(ResultScreenAnalyticsEvent("lose"));
    // From here the event kit works again and records "win", though "lose" is gone for good. The
    // typed one got no second try and stays silent.
    setFailing(false);
    Send(ResultScreenAnalyticsEvent("win"));
    EXPECT_THAT(SentEvents("result_screen"), ElementsAre(HasSubstr("win")));
    EXPECT_THAT(SentEvents("result_screen", Kits().typed), IsEmpty());
}

TEST_F(AnalyticsTest, NoKeyReachesAFile) {
    Restart([] {
        // Keys are listed by platform, so the entry is made for the one the test runs on.
        const std::string key = fmt::format(R"([{{"platform": "{}", "id": "s3cret"}}])", Device::Platform());
        Provide("databases/service_settings",
                fmt::format(R"({{"type": "ServiceSettingsDatabase", "eventKitKey": {0}, "mediationKey": {0},
                                 "attributionKey": {0}, "attributionAppId": {0}}})",
                            key));
    });
    // Stops the test if the key was not read, since its absence from the files would then prove
    // nothing.
    ASSERT_EQ(Get<ServiceSettingsService>().GetEventKitKey(), "s3cret");
    Send(AdsWatchAnalyticsEvent());
    for (const auto& file : std::filesystem::directory_iterator(SaveFolder())) {
        std::ostringstream text;
        // Only the .jsonl files are read; for another kind of file the text stays empty.
        if (file.path().extension() == ".jsonl") text << std::ifstream(file.path()).rdbuf();
        EXPECT_THAT(text.str(), Not(HasSubstr("s3cret"))) << file;
    }
}

}  // namespace
}  // namespace game
