/*
 * Covers what the device layer decides by itself: which addresses it opens, which language a
 * locale means and when a store review may be launched. Refusals are seen through return values,
 * and for addresses also through the messages that ExpectedErrors collects.
 */
#include "engine/device/device.h"

#include <gmock/gmock.h>

#include "engine/device/store_review.h"
#include "support/expected_errors.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

TEST(Device, OpensOnlyPlainWebAddresses) {
    Device device;
    const test::ExpectedErrors errors;
    for (const std::string_view address :
         {""sv, "https://"sv, "file:///etc/passwd"sv, "--help"sv, "example.org"sv, "https://a.org --incognito"sv,
          "https://a.org/`id`"sv, "https://a.org\0x"sv}) {
        EXPECT_FALSE(device.OpenWebAddress(address)) << address;
    }
    EXPECT_TRUE(device.OpenWebAddress("https://example.org/terms?lang=en&v=2#top"));

    // Just the accepted address is recorded, while each of the eight refused ones reports one
    // error.
    EXPECT_THAT(device.OpenedWebAddresses(), testing::SizeIs(1));
    EXPECT_THAT(errors.Messages(), testing::SizeIs(8));
}

TEST(Device, TellsTheLanguageOfALocale) {
    using enum SystemLanguage;
    // Encoding and modifier are dropped, but the region counts for Chinese. Going by the first two
    // letters alone would take "fil" for "fi", Finnish.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"pt_BR.UTF-8", Portuguese},
        {"de", German},
        {"sr@latin", SerboCroatian},
        {"zh_TW.UTF-8", ChineseTraditional},
        {"zh", Chinese},
        {"C.UTF-8", English},
        {"fil_PH", Unknown},
        {"", Unknown},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(StoreReview, LaunchesOnlyAfterASuccessfulRequest) {
    StoreReview review;
    const struct : Object {
    } listener;
    std::vector<bool> heard;
    // Reading IsReady inside the callback shows that the flag is set before Ready is raised. The
    // single entry shows that neither the failed request nor a launch raises it.
    review.Ready.Subscribe(listener, [&] { heard.push_back(review.IsReady()); });

    review.SimulateFailure(true);
    EXPECT_FALSE(review.Request());
    review.SimulateFailure(false);
    EXPECT_FALSE(review.Launch());

    EXPECT_TRUE(review.Request());
    EXPECT_TRUE(review.Launch());
    EXPECT_THAT(heard, testing::ElementsAre(true));
}

}  // namespace
}  // namespace engine
